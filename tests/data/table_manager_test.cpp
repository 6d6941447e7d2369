// Table managers over the table text cache: keys, failures and retries, and
// where the cache finds each text (package first, then the resource group).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/table_manager.h"
#include "data/text_asset_manager.h"
#include "tables_fixture.h"

namespace qv::game::test {
namespace {

// Runs a two-column table through a manager and the text cache beneath it. Item names its columns
// in Fields() and its lookup key in Key(), while ItemManager supplies only the table name, so the
// first Instance() call reads and parses Tables/Items.txt from the current game's package. The
// manager tests follow rows, keys and failures from there; the cache tests call TextAssetManager
// directly, with a group loader that records requests for the test to answer. Package files are
// written before the first request for them, since texts are cached once read.
struct Item : ITableItem {
    int Id = 0;
    std::string Name;
    // The names given here have to equal the header cells of the table text. The list is built on
    // the first call and shared by later ones.
    static const TableFields<Item>& Fields() {
        static const auto fields =
            TableFields<Item>().field("Id", &Item::Id).field("Name", &Item::Name);
        return fields;
    }
    int Key() const override { return Id; }
};

class ItemManager : public TableManager<Item, ItemManager> {
  public:
    // The name serves three ends: it leads to the file, is returned by TableName() and appears in
    // the log line for a table without rows.
    ItemManager() : TableManager("Items") {}
};

TEST(TableManager, KeysRowsLaterRowWinsAndKeyZeroIsNeverFound) {
    ScratchDir package;
    package.write("Tables/Items.txt",
                  "items\nId\tName\n5\tfirst\n0\tunkeyed\n7\tseven\n5\tsecond\n");
    TablesGame game(package.path());
    const ItemManager& items = ItemManager::Instance();
    // All four rows count, although only keys 5 and 7 can be looked up: the row list keeps both
    // the duplicate and the row with Id 0.
    EXPECT_EQ(items.GetAllCount(), 4);
    ASSERT_NE(items.GetItem(5), nullptr);
    EXPECT_EQ(items.GetItem(5)->Name, "second");
    // The row list stays in file order, so the first row with Id 5 is still here even though
    // GetItem(5) gives the later one.
    EXPECT_EQ(items.GetAllItem()[0].Name, "first");
    EXPECT_EQ(items.GetItem(0), nullptr);
    EXPECT_FALSE(items.ContainsItem(0));
    EXPECT_EQ(items.GetItem(8), nullptr);
    EXPECT_EQ(items.TableName(), "Items");
    EXPECT_EQ(items.TableData().size(), 4u);
}

TEST(TableManager, AFailedTableIsNotMadeAndTheNextRequestTriesAgain) {
    ScratchDir package;
    package.write("Tables/Items.txt", "items\nId\tName\nfive\tbad\n");
    TablesGame game(package.path());
    // A plain try block instead of EXPECT_THROW, because the error's file and field are checked as
    // well.
    try {
        ItemManager::Instance();
        FAIL() << "no error";
    } catch (const TableError& error) {
        EXPECT_EQ(error.info().file, "Tables/Items.txt");
        EXPECT_EQ(error.info().field, "Id");
    }
    // The failed attempt leaves no instance behind, which is what lets the later Instance() call
    // build afresh.
    EXPECT_EQ(ItemManager::existing(), nullptr);

    package.write("Tables/Items.txt", "items\nId\tName\n5\tgood\n");
    // Rewriting the file is not enough: the cache still holds the bad text, and the retry would
    // parse that again.
    TextAssetManager::Instance().UnloadAll();
    EXPECT_EQ(ItemManager::Instance().GetItem(5)->Name, "good");
}

TEST(TableManager, ATableWithoutRowsFailsToBuild) {
    ScratchDir package;
    package.write("Tables/Items.txt", "items\nId\tName\n");
    TablesGame game(package.path());
    // Names without rows give no parse result, and the manager turns that into an exception rather
    // than an empty table.
    EXPECT_THROW(ItemManager::Instance(), TableError);
    EXPECT_TRUE(game.log.has("Table paser err: Items is null."));
}

TEST(TextAssetManager, CachesEveryNameFormUnderTheBareFileName) {
    ScratchDir package;
    package.write("tables/ITEMS.txt", "items\nId\n1\n");
    TablesGame game(package.path());
    TextAssetManager& texts = TextAssetManager::Instance();
    std::vector<int> answers;
    // Folder, extension and letter case all differ from the file on disk, yet the three names
    // reach the same text. The empty entry is answered as well, with its own index 3, so a caller
    // counting answers gets one per name.
    texts.Preload({"Items", "tables/Items.txt", "items.txt", ""},
                  [&](int index) { answers.push_back(index); });
    // Package hits and empty entries answer inside the call.
    EXPECT_EQ(answers, (std::vector<int>{0, 1, 2, 3}));
    ASSERT_NE(texts.Load("Items"), nullptr);
    EXPECT_EQ(*texts.Load("ITEMS.txt"), "items\nId\n1\n");
    // The origin keeps the spelling found on disk, not the one asked for.
    EXPECT_EQ(texts.Origin("Items"), "tables/ITEMS.txt");
}

TEST(TextAssetManager, AsksTheResourceGroupForTextsThePackageLacks) {
    ScratchDir package;
    TablesGame game(package.path());
    TextAssetManager& texts = TextAssetManager::Instance();
    struct Ask {
        std::string path, fileName;
        std::function<void(const std::string&)> answer;
    };
    std::vector<Ask> asked;
    texts.SetGroupLoader([&](const std::string& path, const std::string& fileName,
                             std::function<void(const std::string&)> answer) {
        asked.push_back({path, fileName, std::move(answer)});
    });
    std::vector<int> answers;
    texts.Preload({"Remote", "tables/Gone"}, [&](int index) { answers.push_back(index); });
    // Both requests go out at once; the second does not wait for the first answer.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].path, "tables/Remote.txt");
    EXPECT_EQ(asked[0].fileName, "Remote.txt");
    EXPECT_EQ(asked[1].fileName, "Gone.txt");
    EXPECT_TRUE(answers.empty());  // the group answers later

    asked[0].answer("remote\nId\n3\n");
    asked[1].answer("");
    // A found text reports its index and an empty answer reports -1, so a failure does not tell
    // the caller which entry it was.
    EXPECT_EQ(answers, (std::vector<int>{0, -1}));
    EXPECT_TRUE(game.log.has("Not Found Note in bundle"));
    ASSERT_NE(texts.Load("Remote"), nullptr);
    // Texts from the group carry an extra leading folder in their origin, which sets them apart
    // from package texts.
    EXPECT_EQ(texts.Origin("Remote"), "game-141/tables/Remote.txt");
    // Load never asks the group itself.
    EXPECT_EQ(texts.Load("Gone"), nullptr);
    EXPECT_EQ(asked.size(), 2u);
}

TEST(TextAssetManager, DropsGroupAnswersThatArriveAfterTheGame) {
    ScratchDir package;
    // Both variables live outside the inner block because the callback is called, and the counter
    // read, after the game is gone.
    std::function<void(const std::string&)> late;
    int answers = 0;
    {
        TablesGame game(package.path());
        TextAssetManager::Instance().SetGroupLoader(
            [&](const std::string&, const std::string&,
                std::function<void(const std::string&)> answer) { late = std::move(answer); });
        TextAssetManager::Instance().Preload({"Late"}, [&](int) { ++answers; });
    }
    ASSERT_TRUE(late);
    // The kept callback must stay callable once the game has ended, and must not reach the Preload
    // handler.
    late("late\nId\n1\n");
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace qv::game::test
