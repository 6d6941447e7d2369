/*
 * Falls back to the shared font library on first request if none was set.
 */
#include "platform/canvas/ui_fonts.h"

#include "platform/render/font/font_library.h"

namespace qv {

FontLibrary& UiFonts::library() {
    if (!library_) library_ = FontLibrary::shared();
    return *library_;
}

}  // namespace qv
