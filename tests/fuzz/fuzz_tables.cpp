// Table texts and song charts (the game's own and imported ones): the raw
// grid reader and the chart rows, each row made ready for play as a level does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "core/game_context.h"
#include "data/table_parser.h"
#include "level/run/note_data.h"
#include "platform/scene/world.h"

// No game runs under the fuzzer, so a chart row finds no tuning panel and the
// game's context and world are never reached.
namespace qv::game {
bool GameContext::exists() {
    return false;
}
GameContext& GameContext::current() {
    std::abort();
}
}  // namespace qv::game
qv::Object* qv::World::get(ObjectId) const {
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv::game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)TableParser::ParseGrid(text, "fuzz");
    } catch (const TableError&) {
    }
    // A bad cell or a bad action refuses the chart with an exception that
    // the level catches and reports; anything else is a fault.
    try {
        if (auto rows = TableParser::ParseValue<NoteData>(text))
            for (NoteData& row : *rows) row.Init();
    } catch (const TableError&) {
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
