#pragma once
// Colour text, network reachability, layers and file-name extensions.

#include <string>
#include <string_view>

#include "platform/base/color.h"

namespace qv {
class Object;
}

namespace qv::game::Utils {

// Colour from hex text: an optional "#", then 3, 4, 6, 7 or 8 hex digits.
// 8 digits: RRGGBBAA; 6: RRGGBB, opaque; 3, 4 or 7: the first three digits
// doubled (F reads FF) as red, green and blue, with 4 digits the fourth,
// doubled, as alpha, else opaque. Channels are byte / 255. Anything else
// gives transparent black.
Color HexToColor(std::string_view hex);

// Any network interface other than loopback is up and has an address.
bool NetAvailable();
// The network is reached through a local area network (on a desktop: the
// same as NetAvailable).
bool IsWifi();

// Sets the render layer of object and its descendants (as Util::ChangeChildrenLayer).
void SetLayerRecursively(Object& object, int layerNumber);

// The path without the file name's extension: "a.b.c" gives "a.b", while
// ".txt", "dir.d/file" and "dir/.hidden" stay as they are (only a "." inside
// the last path element, after its first character, starts an extension).
std::string RemoveExtension(std::string_view path);
// RemoveExtension(path) + "." + extName.
std::string AddExtension(std::string_view path, std::string_view extName);

// The app's data folder: the package folder.
std::string GetDataDir();
// Address of the package's streaming assets: "file://" + package + "/StreamingAssets/".
std::string AppContentPath();

}  // namespace qv::game::Utils
