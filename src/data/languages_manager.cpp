/*
 * Loads one language column of a table into a map and answers text lookups from it. Initialize
 * drops the earlier state, parses the grid, lets loadGrid pick the column and fill the map, then
 * sets the reading direction and notifies the handlers. The lists of supported languages are
 * rebuilt in the same pass, and their order ties a language id to its text column. Name falls back
 * to the key when there is no text, and formatName builds on Name to fill in arguments.
 */
#include "data/languages_manager.h"

#include <algorithm>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "data/data_manager.h"
#include "data/table_error.h"
#include "data/table_grid.h"
#include "data/table_parser.h"
#include "platform/base/log.h"
#include "platform/canvas/ui_direction.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

std::string_view trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // cannot loop forever; the searched text must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void LanguageChangeEvent::add(const void* owner, LanguageChangeHandler handler) {
    // The shared pointer keeps a handler alive in raise's snapshot even if it removes itself while
    // running, and gives each registration an identity to compare.
    handlers_.push_back({owner, std::make_shared<LanguageChangeHandler>(std::move(handler))});
}

void LanguageChangeEvent::remove(const void* owner) {
    std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
}

void LanguageChangeEvent::raise() const {
    // A snapshot: handlers may register or unregister others while it runs;
    // one removed meanwhile is skipped.
    const std::vector<Entry> snapshot = handlers_;
    // If the first handler removes the second, the second is skipped; one added during the run
    // waits for the next raise.
    for (const Entry& entry : snapshot) {
        const bool live = std::any_of(handlers_.begin(), handlers_.end(),
                                      [&](const Entry& e) { return e.handler == entry.handler; });
        if (live) (*entry.handler)();
    }
}

LanguagesManager::LanguagesManager() {
    GameLog::Debug("Language Manager Construct");
}

void LanguagesManager::Initialize(const std::string& name, std::string_view langID) {
    const std::string language = langID.empty() ? DataManager::Language() : std::string(langID);
    // The map exists from here on, so even after a failed load loaded() is true and Name returns
    // keys with spaces.
    localizedText_.emplace();
    supportedList_.clear();
    supportedListShow_.clear();
    loadedLanguage_.clear();
    try {
        if (const std::optional<TableGrid> grid = TableParser::ParseTable(name))
            loadGrid(*grid, language);
    } catch (const TableError& error) {
        // A damaged table shows readable keys instead of stopping the game.
        qv::log::error("localization table {}: {}", name, error.info().message());
    }
    // Arabic is the one language we ship that reads right to left.
    if (GameContext::exists())
        GameContext::current().world().service<UiDirection>().setRightToLeft(language == "Arabic");
    // Runs after a TableError too, and after the direction is set, so handlers redraw with the new
    // direction.
    notify();
}

void LanguagesManager::loadGrid(const TableGrid& grid, std::string_view langID) {
    int keyColumn = 0;
    for (int column = 0; column < grid.columns(); ++column) {
        const std::string_view id = trim(grid.at(column, 0));
        if (id.empty()) continue;
        if (id == defaultKey) {
            keyColumn = column;
            continue;
        }
        // Both lists grow together, so an index in one fits the other.
        supportedList_.emplace_back(id);
        supportedListShow_.emplace_back(trim(grid.at(column, 1)));
    }

    // The text columns follow "Key" in the order of the ids.
    const auto columnOf = [&](std::string_view id) {
        const auto it = std::find(supportedList_.begin(), supportedList_.end(), id);
        // With the line "Key, English, Arabic" the list holds English at 0 and Arabic at 1, so
        // Arabic gives column 2. 0 can mean "not found" because it is the key column.
        return it == supportedList_.end() ? 0 : static_cast<int>(it - supportedList_.begin()) + 1;
    };
    int textColumn = columnOf(langID);
    loadedLanguage_ = langID;
    if (textColumn == 0) {
        textColumn = columnOf(defaultLanguage);
        // Records the language really loaded, which after a fallback differs from the one asked
        // for.
        loadedLanguage_ = textColumn ? std::string(defaultLanguage) : std::string();
    }
    if (textColumn == 0) {
        qv::log::warn("localization table: neither {} nor {} has a column; texts show their keys",
                      langID, defaultLanguage);
        return;
    }

    auto& texts = *localizedText_;
    for (int row = 1; row < grid.rows(); ++row) {
        const std::string& key = grid.at(keyColumn, row);
        const std::string& cell = grid.at(textColumn, row);
        // A key with an empty cell stays out of the map, so Name shows its readable form instead
        // of a blank.
        if (key.empty() || cell.empty()) continue;
        std::string text = cell;
        replaceAll(text, "\\n", "\n");
        if (!texts.emplace(key, std::move(text)).second)
            qv::log::warn("localization table: key {} is given twice; the first text is kept", key);
    }
}

void LanguagesManager::notify() {
    if (OnLanguageChange.size() == 0) return;
    OnLanguageChange.raise();
    GlobalFunc::SendMessage(this, kNoFilter, EMessageType::LanguagleChangeUI, 0);
}

std::string LanguagesManager::Name(std::string_view key) const {
    if (!localizedText_) return std::string(key);
    if (const auto it = localizedText_->find(key); it != localizedText_->end()) return it->second;
    // For example "daily_gift" is shown as "daily gift".
    std::string readable(key);
    std::replace(readable.begin(), readable.end(), '_', ' ');
    return readable;
}

std::string LanguagesManager::formatName(
    std::string_view key, const fmt::dynamic_format_arg_store<fmt::format_context>& args) const {
    std::string text = Name(key);
    // fmt accepts only ASCII digits as argument indices, so these placeholders would otherwise
    // throw. Only 0 and 1 are converted.
    if (DataManager::Language() == "Arabic") {
        // Placeholders written with Arabic-Indic digits.
        replaceAll(text, "{\u0660}", "{0}");
        replaceAll(text, "{\u0661}", "{1}");
    }
    // The format comes from the table at run time, so mistakes surface here: "{2}" with two
    // arguments throws.
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        qv::log::warn("localized text {} is not a valid format ({}): {}", key, error.what(), text);
        return text;
    }
}

const std::map<std::string, std::string, std::less<>>& LanguagesManager::GetAllItem() const {
    // Gives the returned reference something to refer to before the first load. Iterators into the
    // loaded map do not survive another Initialize.
    static const std::map<std::string, std::string, std::less<>> kNone;
    return localizedText_ ? *localizedText_ : kNone;
}

}  // namespace qv::game
