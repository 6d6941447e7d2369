// Start-up's table load: every table of the sample package loads, and every
// way a table or its list can be missing or malformed ends the load with one
// error that names the file (and the row, column and field of a bad cell).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "data/remote_data1.h"
#include "data/scenery_data.h"
#include "data/song_data_manager.h"
#include "data/table_loading.h"
#include "data/text_asset_manager.h"
#include "data/tutorial_data.h"
#include "data/weapon_data.h"
#include "tables_fixture.h"

namespace qv::game::test {
namespace {

// The sample package copied into a scratch folder, with some files replaced
// (an empty text removes the file).
void preparePackage(const ScratchDir& dir, const std::map<std::string, std::string>& changes) {
    // The whole sample goes in first and the changes are laid over it, so each test alters only
    // its own copy and the shared fixture folder stays as it is.
    std::filesystem::copy(samplePackage(), dir.path(), std::filesystem::copy_options::recursive);
    for (const auto& [file, text] : changes) {
        // Because empty text means removal, a case built with this helper cannot leave a
        // zero-length file behind.
        if (text.empty())
            std::filesystem::remove(dir.path() / file);
        else
            dir.write(file, text);
    }
}

TEST(TableLoading, LoadsEveryTableOfThePackageAtOnce) {
    // Declared before the loading object, so it is destroyed after it and the game context
    // outlives the load.
    TablesGame game;
    TableLoading loading;
    loading.Begin();
    // Every text is in the package: nothing waits for a later frame.
    EXPECT_TRUE(loading.Done());
    EXPECT_EQ(loading.Pending(), 0);
    // The count is exact, so a change to the set of tables that gets loaded has to be matched
    // here.
    EXPECT_EQ(loading.Tables().size(), 16u);
    const auto error = loading.Finish();
    EXPECT_FALSE(error) << error->message();
    // existing() is asked instead of Instance(), which would make a missing manager on the spot
    // and hide that the load had not made it.
    EXPECT_NE(SongDataManager::existing(), nullptr);
    EXPECT_NE(TutorialDataManager::existing(), nullptr);
    EXPECT_NE(SceneryDataManager::existing(), nullptr);
    EXPECT_FLOAT_EQ(RemoteDataManager::Instance().GetItem(1)->ShakeTime, 0.25f);
}

TEST(TableLoading, WaitsForTextsOfTheResourceGroup) {
    ScratchDir package;
    preparePackage(package, {{"Tables/TaskData.txt", ""}});
    TablesGame game(package.path());
    std::function<void(const std::string&)> answer;
    // The loader must be in place before Begin, which is where the missing text is asked for. It
    // only stores the callback, so the request stays open until the test answers it.
    TextAssetManager::Instance().SetGroupLoader(
        [&](const std::string&, const std::string&, std::function<void(const std::string&)> a) {
            answer = std::move(a);
        });
    TableLoading loading;
    loading.Begin();
    EXPECT_FALSE(loading.Done());
    EXPECT_EQ(loading.Pending(), 1);
    // Calling an empty std::function throws, so the test stops here if the group was never asked.
    ASSERT_TRUE(answer);
    // Caption line, column names and one row: the least that counts as a table with content, so
    // Finish has nothing to report.
    answer("tasks\nId\tInfo\n1\ttask_share\n");
    EXPECT_TRUE(loading.Done());
    EXPECT_FALSE(loading.Finish());
}

TEST(TableLoading, EndsWithAnErrorNamingTheFaultyFile) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> changes;
        const char* file;
        const char* reason;  // a part of the reason
    };
    // The first four cases fail on the list itself, the others on a table file. Entries are
    // counted from 1: in ["WeaponData", 3] the number sits at index 1 and is reported as entry 2.
    // The two GiftData cases differ only in the list: a listed table is reported as missing, an
    // unlisted one that the game still needs as "no such table".
    const Case cases[] = {
        {"no table list", {{"LocalData/Tables.json", ""}}, "LocalData/Tables.json", "missing"},
        {"list is not JSON",
         {{"LocalData/Tables.json", "[\"WeaponData\", "}},
         "LocalData/Tables.json",
         "not valid JSON"},
        {"list is no array",
         {{"LocalData/Tables.json", "{\"tables\": 1}"}},
         "LocalData/Tables.json",
         "not a JSON array"},
        {"list entry is no text",
         {{"LocalData/Tables.json", "[\"WeaponData\", 3]"}},
         "LocalData/Tables.json",
         "entry 2 is not a text"},
        {"listed table is nowhere",
         {{"LocalData/Tables.json", "[\"WeaponData\", \"Nowhere\"]"}},
         "Tables/Nowhere.txt",
         "missing from the package and the downloaded resources"},
        {"listed table of the game is nowhere",
         {{"Tables/GiftData.txt", ""}},
         "Tables/GiftData.txt",
         "missing"},
        {"unlisted table of the game is nowhere",
         {{"LocalData/Tables.json", "[\"WeaponData\"]"}, {"Tables/GiftData.txt", ""}},
         "Tables/GiftData.txt",
         "no such table"},
        {"table without rows",
         {{"Tables/ShopData.txt", "shop\ndataType\tid\tproductID\n"}},
         "Tables/ShopData.txt",
         "no rows"},
        {"tuning row 1 missing",
         {{"Tables/RemoteData1.txt", "tuning\nId\tShakeTime\n2\t0.5\n"}},
         "Tables/RemoteData1.txt",
         "no row with Id 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir package;
        preparePackage(package, c.changes);
        TablesGame game(package.path());
        // An immediate empty answer means the group lacks the text too. Without it a removed file
        // would stay pending and Done() below would be false.
        TextAssetManager::Instance().SetGroupLoader(
            [](const std::string&, const std::string&,
               std::function<void(const std::string&)> answer) { answer(""); });
        TableLoading loading;
        loading.Begin();
        ASSERT_TRUE(loading.Done());
        const auto error = loading.Finish();
        // Must stop the test on failure, since the lines below dereference the error.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->file, c.file);
        EXPECT_NE(error->reason.find(c.reason), std::string::npos) << error->reason;
        EXPECT_NE(error->message().find(c.file), std::string::npos);
    }
}

TEST(TableLoading, ABadCellNamesItsLineColumnAndField) {
    ScratchDir package;
    preparePackage(package,
                   {{"Tables/WeaponData.txt",
                     "weapons\n\nId\tName\tUnlockType\n3001\tBlade\t0\n3002\tGuitar\tsix\n"}});
    TablesGame game(package.path());
    TableLoading loading;
    loading.Begin();
    const auto error = loading.Finish();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "Tables/WeaponData.txt");
    // The blank second line counts here: caption 1, blank 2, names 3, Blade 4, Guitar 5.
    EXPECT_EQ(error->line, 5);
    EXPECT_EQ(error->column, 3);
    EXPECT_EQ(error->field, "UnlockType");
    EXPECT_EQ(error->want, "int");
    EXPECT_EQ(error->got, "six");
    // The whole message is compared, so any change to its wording or to the order of its parts
    // shows up here.
    EXPECT_EQ(error->message(),
              "Tables/WeaponData.txt line 5, column 3 (UnlockType): want int, got 'six': not a "
              "number");
}

}  // namespace
}  // namespace qv::game::test
