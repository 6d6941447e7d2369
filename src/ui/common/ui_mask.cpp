/*
 * Switches the touch-blocking child on or off, if it is found.
 */
#include "ui/common/ui_mask.h"

#include "platform/scene/object.h"

namespace qv::game {

void UIMask::EnableMask(bool turn) {
    if (Object* mask = Control("Mask", true)) mask->setActive(turn);
}

}  // namespace qv::game
