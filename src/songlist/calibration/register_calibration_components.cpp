/*
 * Registers the calibration panel's component once; a static flag turns later calls into no-ops.
 */
#include "songlist/calibration/register_calibration_components.h"

#include "songlist/calibration/new_music_adjustment_panel.h"

namespace qv::game {

void registerCalibrationComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    registerNewMusicAdjustmentPanel();
}

}  // namespace qv::game
