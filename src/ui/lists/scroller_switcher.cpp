/*
 * Copies the outer and inner view references; the clone starts with no current view.
 */
#include "ui/lists/scroller_switcher.h"

namespace qv::game {

std::unique_ptr<Component> ScrollerSwitcher::clone() const {
    auto c = std::make_unique<ScrollerSwitcher>();
    c->parent = parent;
    c->child = child;
    return c;
}

}  // namespace qv::game
