#include "platform/canvas/ui_fonts.h"

#include "platform/render/font/font_library.h"

namespace qv {

FontLibrary& UiFonts::library() {
    if (!library_) {
        static std::weak_ptr<FontLibrary> shared;
        library_ = shared.lock();
        if (!library_) {
            library_ = std::make_shared<FontLibrary>();
            shared = library_;
        }
    }
    return *library_;
}

}  // namespace qv
