#pragma once
// Icon images from the package: the template "IconImg/" + name carries the
// sprite (an Image or a sprite name) that the target image takes.

#include <string_view>

#include <glm/vec2.hpp>

#include "platform/canvas/image.h"

namespace qv::game::ImageUtil {

Image* SetImage(std::string_view imgName, Image* img);
Image* SetImage(std::string_view imgName, Image* img, glm::vec2 size);
Image* SetImageNativeSize(std::string_view imgName, Image* img);

}  // namespace qv::game::ImageUtil
