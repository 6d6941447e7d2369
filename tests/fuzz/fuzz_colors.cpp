// Colour tables (the scenes' colour configurations, comma-separated).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "level/scenery/color_reader.h"

// Reads the same bytes as a colour table and as a plain grid, asking each table row for colours 0
// to 2 and parsing each grid cell as a colour.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv::game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const ColorTableRow& row : parseColorTable(text))
        for (int i = 0; i < 3; ++i) (void)row.reader.colorOf(i);
    for (const auto& cells : parseCsvGrid(text))
        for (const auto& cell : cells) (void)parseColorText(cell);
    return 0;
}
