// Texts by key from the localization table, language changes, fonts per
// language, and the package's own table and font asset.

#include <gtest/gtest.h>

#include "core/messages.h"
#include "data/data_manager.h"
#include "data/font_manager.h"
#include "data/languages_manager.h"
#include "data/localization_font.h"
#include "data/localization_text.h"
#include "data/table_grid.h"
#include "data/table_parser.h"
#include "data/ui_localization.h"
#include "platform/base/files.h"
#include "platform/canvas/text.h"
#include "state_fixture.h"

namespace qv::game::test {
namespace {

// Key, English and French; "b_only" has no English text, so its French text
// moves into the English column.
constexpr const char* kTable =
    "captions\n"
    "Key\tEnglish\tFrench\n"
    "LanguageName\tEnglish\tFran\u00e7ais\n"
    "greeting\tHello\tBonjour\n"
    "two_lines\tOne\\nTwo\tUn\\nDeux\n"
    "b_only\t\tSeulement\n"
    "score_of\tScore {0} of {1}\tScore {0} sur {1}\n";

// Writes the table into the package folder of the given game and loads it for one language.
// Initialize takes the bare name "Languages" for the file Tables/Languages.txt. The result refers
// to the shared manager, so the game must outlive its use.
LanguagesManager& loaded(StateGame& game, const char* table, std::string_view language) {
    game.writePackage("Tables/Languages.txt", table);
    LanguagesManager& languages = LanguagesManager::Instance();
    languages.Initialize("Languages", language);
    return languages;
}

// German has no column in kTable, so its texts come from English and loadedLanguage names English,
// the column really read, not the language asked for.
TEST(LocalizationTest, TheLanguagesColumnIsLoadedWithEnglishAsFallback) {
    const struct {
        const char* language;
        const char* greeting;
        const char* loadedAs;
    } cases[] = {{"French", "Bonjour", "French"},
                 {"German", "Hello", "English"},
                 {"English", "Hello", "English"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Built inside the loop, so each case gets its own temporary folders and the previous game
        // is closed before the next one opens.
        StateGame game;
        LanguagesManager& languages = loaded(game, kTable, c.language);
        EXPECT_EQ(languages.Name("greeting"), c.greeting);
        EXPECT_EQ(languages.loadedLanguage(), c.loadedAs);
        // The ids come from the header line and the shown names from the LanguageName row, in the
        // same column order. Both lists are the same for each case, whichever language was loaded.
        EXPECT_EQ(languages.SupportedList(), (std::vector<std::string>{"English", "French"}));
        EXPECT_EQ(languages.supportedListShow(),
                  (std::vector<std::string>{"English", "Fran\u00e7ais"}));
    }
}

TEST(LocalizationTest, TextsKeysAndCellShifts) {
    StateGame game;
    LanguagesManager& languages = LanguagesManager::Instance();
    // With no table loaded the key comes back unchanged, underscores included. After a load an
    // unknown key has them turned into spaces, as no_such_key shows below.
    EXPECT_EQ(languages.Name("not_loaded_yet"), "not_loaded_yet") << "before the first load";

    loaded(game, kTable, "English");
    // The cell holds a backslash and an n as two characters, since a real line break would end the
    // table row. The lookup turns the pair into a newline.
    EXPECT_EQ(languages.Name("two_lines"), "One\nTwo");
    EXPECT_EQ(languages.Name("b_only"), "Seulement") << "an empty cell shifts the row left";
    EXPECT_EQ(languages.Name("LanguageName"), "English");
    EXPECT_EQ(languages.Name("no_such_key"), "no such key");
    EXPECT_EQ(UILocalization::Name("greeting"), "Hello");
    // Arguments fill the placeholders by index and may differ in type: 3 goes to {0} and "ten" to
    // {1}.
    EXPECT_EQ(UILocalization::Name("score_of", 3, "ten"), "Score 3 of ten");
    // Five is the number of rows below the header in kTable, LanguageName included. The title and
    // header lines do not count, and the failed lookup above added nothing.
    EXPECT_EQ(languages.GetAllItem().size(), 5u);
}

// The Arabic text writes its placeholder numbers in Arabic-Indic digits, U+0660 for 0 and U+0661
// for 1. They must be read as indexes like {0} and {1}, so 5 fills the first and 9 the second.
TEST(LocalizationTest, ArabicPlaceholdersAndBadFormatsStillGiveText) {
    StateGame game;
    LanguagesManager& languages =
        loaded(game,
               "c\nKey\tEnglish\tArabic\n"
               "LanguageName\tEnglish\t\u0627\u0644\u0639\u0631\u0628\u064a\u0629\n"
               "got\tGot {0}\t\u062d\u0635\u0644\u062a {\u0660} \u0645\u0646 {\u0661}\n"
               "broken\tGot {0\tGot {0\n",
               "Arabic");
    DataManager::SetLanguage("Arabic");
    EXPECT_EQ(languages.Name("got", 5, 9), "\u062d\u0635\u0644\u062a 5 \u0645\u0646 9");
    // The brace is never closed, so the text is returned as it stands without the argument, and a
    // single warning is logged. A translator's slip must not cost the player the text.
    EXPECT_EQ(languages.Name("broken", 5), "Got {0");
    EXPECT_EQ(game.logCount(log::Level::Warn, "broken"), 1u);
}

TEST(LocalizationTest, ATableWithoutTheLanguageOrEnglishShowsReadableKeys) {
    const char* tables[] = {
        "c\nKey\tFrench\nLanguageName\tFran\u00e7ais\ngreeting_text\tBonjour\n",
        "c\nKey\tEnglish\n",                                        // too short: no table
        "c\nKey\tEnglish\nLanguageName\tEnglish\tone\ttoo many\n",  // more cells than columns
    };
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        StateGame game;
        LanguagesManager& languages = loaded(game, table, "German");
        EXPECT_EQ(languages.Name("greeting_text"), "greeting text");
        // The load counts as done even when it yields no usable text. True here therefore does not
        // promise that a key has a text, only that lookups now give the readable form of the key.
        EXPECT_TRUE(languages.loaded());
    }
}

TEST(LocalizationTest, ALanguageLoadRedrawsTextsThenTellsTheWindowsOnce) {
    StateGame game;
    game.writePackage("Tables/Languages.txt", kTable);
    // A font asset without groups is enough here. With no file at all, a font lookup would log an
    // error, as AMissingAssetIsLoggedOnceAndGivesTheDefaultFont shows.
    game.writePackage("Font/FontManager.json", R"({"FontGroups": []})");
    std::vector<std::string> journal;
    // Immediate timing puts the message into the journal while Initialize is still running, so its
    // place after the handler can be checked without running the dispatcher.
    GlobalFunc::addListener(
        EMessageType::LanguagleChangeUI, kNoFilter, &journal,
        [&](const Message& m) { journal.push_back("message " + std::to_string(*m.get<int>())); },
        ListenerTiming::Immediate);

    LanguagesManager& languages = LanguagesManager::Instance();
    languages.Initialize("Languages", "English");
    EXPECT_TRUE(journal.empty()) << "no handler, no message";

    Object& label = game.world->create("Label");
    Text& text = label.addComponent<Text>();
    label.addComponent<LocalizationText>().ChangeKey("greeting");
    Object& other = game.world->create("Other");
    Text& otherText = other.addComponent<Text>();
    auto& localized = other.addComponent<LocalizationText>();
    localized.ChangeKey("two_lines");
    // The handler notes what the label shows at the moment of the call, so "handler Bonjour"
    // proves that the text was redrawn first. It holds a reference to a component of label and
    // must be removed before any load that follows the label's end.
    languages.OnLanguageChange.add(&journal, [&] { journal.push_back("handler " + text.text); });
    EXPECT_EQ(text.text, "Hello");

    languages.Initialize("Languages", "French");
    EXPECT_EQ(text.text, "Bonjour");
    EXPECT_EQ(otherText.text, "Un\nDeux");
    // Two texts were redrawn, yet the handler and the message each appear once: they go out per
    // load, not per text.
    EXPECT_EQ(journal, (std::vector<std::string>{"handler Bonjour", "message 0"}));

    // The components must give up their language handlers as they are destroyed. One left behind
    // would count as a handler, and the next load would send the message again.
    game.world->destroyImmediate(label);
    game.world->destroyImmediate(other);
    languages.OnLanguageChange.remove(&journal);
    journal.clear();
    languages.Initialize("Languages", "English");
    EXPECT_TRUE(journal.empty()) << "every handler went with its owner";
}

TEST(FontManagerTest, FontsByLanguageAndType) {
    StateGame game;
    // Thai appears in two groups and the first one wins, so "Second Thai" is not used. Types 7 and
    // -1 give the fourth font of the Thai group, while type 1 in the one-font Korean group gives
    // the asset's defaultFont.
    game.writePackage("Font/FontManager.json", R"({
        "defaultFont": {"family": "Fallback Sans", "bold": false},
        "FontGroups": [
          {"Language": "Thai", "Fonts": [{"family": "Thai A"}, {"family": "Thai B"},
                                         {"family": "Thai C", "bold": false}, {"family": "Thai D"}]},
          {"Language": "Thai", "Fonts": [{"family": "Second Thai"}]},
          {"Language": "Korean", "Fonts": [{"family": "Korean A"}]}
        ]})");
    const struct {
        const char* language;
        int type;
        const char* family;
    } cases[] = {
        {"Thai", 0, "Thai A"},  {"Thai", 2, "Thai C"},          {"Thai", 7, "Thai D"},
        {"Thai", -1, "Thai D"}, {"Korean", 1, "Fallback Sans"}, {"German", 0, "Fallback Sans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.type));
        EXPECT_EQ(FontManager::GetFont(c.language, c.type).family, c.family);
    }
    // Thai C is the one Thai font that sets bold to false, so this shows that the flag is read for
    // each font and not only for the default.
    EXPECT_FALSE(FontManager::GetFont("Thai", 2).bold);

    DataManager::SetLanguage("Thai");
    Object& label = game.world->create("Label");
    Text& text = label.addComponent<Text>();
    label.addComponent<LocalizationFont>().FontType = 1;
    // FontType is set after the component was added, so the change is applied by hand. The font
    // then follows from the current language and the type: Thai and 1 give the second font, Thai
    // B.
    label.getComponent<LocalizationFont>()->OnHasChanged();
    EXPECT_EQ(text.style.family, "Thai B");
}

TEST(FontManagerTest, AMissingAssetIsLoggedOnceAndGivesTheDefaultFont) {
    StateGame game;
    EXPECT_EQ(FontManager::GetFont("English", 0), Font{});
    // The second lookup asks for another language and type but logs nothing more, so the failed
    // load is remembered and not reported again.
    EXPECT_EQ(FontManager::GetFont("Thai", 1), Font{});
    EXPECT_EQ(game.logCount(log::Level::Error, "FontManager.json"), 1u);
}

// The shipped table: every language has its own name and a text for every key.
TEST(PackageLocalizationTest, EveryLanguageHasEveryText) {
    // The order matters: it is compared with the table's header, and languages[column - 1] names a
    // column below. A new language needs its entry here at the same place as in the table, and a
    // font group as well.
    const std::vector<std::string> languages = {
        "English",  "Arabic", "ChineseSimplified", "ChineseTraditional",
        "French",   "German", "Indonesian",        "Italian",
        "Japanese", "Korean", "Portuguese",        "Russian",
        "Spanish",  "Thai",   "Vietnamese"};
    const auto text =
        readFileText(std::filesystem::path(QV_SOURCE_DIR) / "content/Tables/Languages.txt");
    ASSERT_TRUE(text);
    // The grid is read directly because LanguagesManager would hide a gap: it shifts a row with an
    // empty cell to the left and falls back to English.
    const auto grid = TableParser::ParseGrid(*text, "Languages");
    ASSERT_TRUE(grid);
    // Cells are addressed column first, then row. Row 0 holds the headers and column 0 the keys.
    ASSERT_EQ(grid->at(0, 0), "Key");
    std::vector<std::string> ids;
    for (int column = 1; column < grid->columns(); ++column)
        if (!grid->at(column, 0).empty()) ids.push_back(grid->at(column, 0));
    EXPECT_EQ(ids, languages);
    for (int row = 1; row < grid->rows(); ++row) {
        // Rows without a key cannot be looked up, so they need no texts.
        if (grid->at(0, row).empty()) continue;
        // Column 0 is the key, so the name lies one index lower: column 5 is languages[4], French.
        for (int column = 1; column <= static_cast<int>(languages.size()); ++column)
            EXPECT_FALSE(grid->at(column, row).empty())
                << grid->at(0, row) << " lacks " << languages[static_cast<std::size_t>(column) - 1];
    }

    const auto fonts =
        readFileText(std::filesystem::path(QV_SOURCE_DIR) / "content/Font/FontManager.json");
    ASSERT_TRUE(fonts);
    std::string error;
    auto manager = FontManager::fromJson(*fonts, &error);
    ASSERT_TRUE(manager) << error;
    for (const std::string& language : languages) {
        const auto group = std::find_if(manager->FontGroups.begin(), manager->FontGroups.end(),
                                        [&](const FontGroup& g) { return g.Language == language; });
        ASSERT_NE(group, manager->FontGroups.end()) << language;
        // Four fonts give types 0 to 3 a font of the language's own. In a shorter group a type
        // past the end can land on the default font, like Korean with type 1 above.
        EXPECT_EQ(group->Fonts.size(), 4u) << language;
    }
}

}  // namespace
}  // namespace qv::game::test
