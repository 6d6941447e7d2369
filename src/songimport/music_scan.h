#pragma once
// The game's facade (GlobalFunc) for the device music scan of the song
// import: the permission to scan, the scan of the music folder, and the
// import window it fills.

#include <string>

namespace qv::game::GlobalFunc {

// The music-scan permission: 1 granted, 0 not yet, -1 refused for good. The
// desktop always grants it.
int GetPerMissionSearchYTB();
void CheckPermissionSearchYTB();
// Asks for the permission and scans on a grant.
void GetPerMissionScanning();
// Lists the audio files of the music folder off the frame thread, then puts
// them into songsDIY (the first path of a name wins) and opens the import
// window with them. A call while a scan runs does nothing.
void ScanningSongs();
void AddToDictionary(const std::string& key, const std::string& value);
void CallOnResume();

}  // namespace qv::game::GlobalFunc
