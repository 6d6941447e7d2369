#pragma once

namespace qv::game {

// Makes the calibration panel known to templates.
void registerCalibrationComponents();

}  // namespace qv::game
