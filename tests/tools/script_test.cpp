/*
 * Pins down how drive scripts are parsed and how object paths are resolved. The parser turns text
 * into commands that keep their line number, or gives a false result and fills the error. The path
 * tests build a small object tree and look things up by full and shortened paths.
 */
#include <gtest/gtest.h>

#include "drive/object_path.h"
#include "drive/script.h"
#include "platform/scene/world.h"

namespace qv::drive {
namespace {

TEST(Script, ParsesCommandsCommentsQuotesAndExpect) {
    ScriptError error;
    auto script = parseScript(
        "# a comment\n"
        "wait 1.5\n"
        "\n"
        "tap ShopWnd/Buy   # trailing comment\n"
        "type \"hello # not a comment\"\n"
        "expect text Home/Title = Welcome home\n",
        error);
    ASSERT_TRUE(script) << error.message;
    ASSERT_EQ(script->commands.size(), 4u);
    EXPECT_EQ(script->commands[0].line, 2);
    EXPECT_EQ(script->commands[1].args, std::vector<std::string>{"ShopWnd/Buy"});
    EXPECT_EQ(script->commands[2].args[0], "hello # not a comment");
    EXPECT_EQ(script->commands[3].verb, "expect");
    EXPECT_EQ(script->commands[3].args, (std::vector<std::string>{"text", "Home/Title"}));
    EXPECT_EQ(script->commands[3].expected, "Welcome home");
}

TEST(Script, ReportsTheFailingLine) {
    struct Case {
        const char* text;
        int line;
    };
    for (Case c : {Case{"wait 1\nfly away\n", 2}, Case{"tap\n", 1},
                   Case{"wait 1\n\ntype \"open\n", 3}, Case{"expect run\n", 1}}) {
        ScriptError error;
        EXPECT_FALSE(parseScript(c.text, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_FALSE(error.message.empty());
    }
}

TEST(ObjectPath, LevelsMayBeLeftOut) {
    World world;
    Object& wnd = world.create("ShopWnd");
    Object& panel = world.create("Panel", &wnd);
    Object& buy = world.create("Buy", &panel);
    Object& other = world.create("Buy");
    other.setActive(false);
    EXPECT_EQ(findObject(world, "ShopWnd/Buy"), &buy);
    EXPECT_EQ(findObject(world, "ShopWnd/Panel/Buy"), &buy);
    EXPECT_EQ(findObject(world, "Panel/ShopWnd/Buy"), nullptr) << "order of levels matters";
    // The inactive object is counted here too; being active only decides which match findObject
    // prefers.
    EXPECT_EQ(findAll(world, "Buy").size(), 2u);
    EXPECT_EQ(findObject(world, "Buy"), &buy) << "an active match wins";
    EXPECT_EQ(fullPath(buy), "ShopWnd/Panel/Buy");
}

}  // namespace
}  // namespace qv::drive
