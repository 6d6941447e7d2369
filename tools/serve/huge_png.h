#pragma once
// A PNG that is small on the wire and enormous once decoded, for fault tests:
// a black picture of width x height pixels, one bit a pixel, its rows
// compressed to almost nothing (16,000 x 16,000 is about 250 KB as a file,
// 1 GB as RGBA).

#include <string>

namespace qv::serve {

std::string hugePng(int width, int height);

}  // namespace qv::serve
