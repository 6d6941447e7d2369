#pragma once
// Every text the player reads comes from the localization table "Languages":
// one column per language. The first table line is a caption; the next holds
// "Key" and the language ids (platform language names: "English",
// "ChineseSimplified", "Arabic"...), the one after it each language's own
// name, and every further line a text key and its texts. Cells are split on
// tabs and empty cells dropped, so an empty cell moves that line's later
// texts one column left. A text may hold "\n" (backslash, n) for a line break.
//
// The manager loads the column of one language into a key-to-text map. On a
// load it runs the registered language-change handlers (the localized
// components redraw) and then sends "LanguagleChangeUI" so that open windows
// set their texts again; with no handler registered, neither happens.
//
// Right-to-left texts are stored in logical order; the text layout shapes and
// orders them when they are drawn.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/singleton.h"

namespace qv::game {

using LanguageChangeHandler = std::function<void()>;

// The language-change event: handlers registered by an owner, run in
// registration order over a snapshot (a handler may add or remove others).
class LanguageChangeEvent {
  public:
    void add(const void* owner, LanguageChangeHandler handler);
    // Removes every handler of owner.
    void remove(const void* owner);
    std::size_t size() const { return handlers_.size(); }
    void raise() const;

  private:
    struct Entry {
        const void* owner;
        std::shared_ptr<LanguageChangeHandler> handler;
    };
    std::vector<Entry> handlers_;
};

class TableGrid;

// A game singleton: LanguagesManager::Instance(), made on first use.
class LanguagesManager : public Singleton<LanguagesManager> {
  public:
    static constexpr std::string_view defaultLanguage = "English";
    static constexpr std::string_view defaultKey = "Key";
    static constexpr std::string_view kTableName = "Languages";

    LanguagesManager();

    // Loads the texts of DataManager::Language() from "Languages".
    void InitLanguage() { Initialize(std::string(kTableName), ""); }
    // Loads table `name` for language langID (empty: DataManager::Language()).
    // A language the table lacks falls back to English; without English no
    // texts load and every key reads as itself.
    void Initialize(const std::string& name, std::string_view langID);

    // The text of key; before the first load the key itself; a key without
    // text comes back with every "_" replaced by a space.
    std::string Name(std::string_view key) const;
    std::string GetItem(std::string_view key) const { return Name(key); }
    // Name(key) used as a format: {0}, {1}... take the arguments in order. A
    // text that is no valid format is logged and returned unformatted.
    template <class A, class... Rest>
    std::string Name(std::string_view key, const A& first, const Rest&... rest) const {
        fmt::dynamic_format_arg_store<fmt::format_context> args;
        args.push_back(first);
        (args.push_back(rest), ...);
        return formatName(key, args);
    }

    // Key-to-text map of the current language; empty before the first load.
    const std::map<std::string, std::string, std::less<>>& GetAllItem() const;
    bool loaded() const { return localizedText_.has_value(); }
    const std::vector<std::string>& SupportedList() const { return supportedList_; }
    const std::vector<std::string>& supportedListShow() const { return supportedListShow_; }
    // The language whose texts are loaded ("" before the first load).
    const std::string& loadedLanguage() const { return loadedLanguage_; }
    std::string_view TableName() const { return kTableName; }

    LanguageChangeEvent OnLanguageChange;

  private:
    std::string formatName(std::string_view key,
                           const fmt::dynamic_format_arg_store<fmt::format_context>& args) const;
    void loadGrid(const TableGrid& grid, std::string_view langID);
    void notify();

    std::optional<std::map<std::string, std::string, std::less<>>> localizedText_;
    std::vector<std::string> supportedList_;
    std::vector<std::string> supportedListShow_;
    std::string loadedLanguage_;
};

}  // namespace qv::game
