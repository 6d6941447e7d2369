/*
 * Sends the drag events it is given to the error log; a clone keeps both view references but
 * starts with no current view.
 */
#include "ui/lists/scroll_rect_group.h"

#include "core/game_log.h"

namespace qv::game {

void ScrollRectGroup::trace(std::string_view event) {
    GameLog::Error(event);
}

std::unique_ptr<Component> ScrollRectGroup::clone() const {
    auto c = std::make_unique<ScrollRectGroup>();
    c->sr = sr;
    c->srchild = srchild;
    return c;
}

}  // namespace qv::game
