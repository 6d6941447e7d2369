/*
 * Switches the UI root's mask, doing nothing while root or mask is absent.
 */
#include "songlist/card/touch_mask.h"

#include "ui/common/ui_mask.h"
#include "ui/ui_root.h"

namespace qv::game::card {

void setTouchMask(bool on) {
    if (UIRoot* root = UIRoot::Instance())
        if (UIMask* mask = root->Mask()) mask->EnableMask(on);
}

}  // namespace qv::game::card
