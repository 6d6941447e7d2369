/*
 * Copies the marker as a new instance, since it has no state to carry over.
 */
#include "songimport/video/audio_file_importer.h"

namespace qv::game {

std::unique_ptr<Component> AudioFileImporter::clone() const {
    return std::make_unique<AudioFileImporter>();
}

}  // namespace qv::game
