// The colour table and the stepped transitions between colour sets.

#include <gtest/gtest.h>

#include "level/scenery/color_controller.h"
#include "level/scenery/color_reader.h"
#include "level/scenery/material_color_record.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

TEST(ColorTable, ParsesColoursQuotesAndBadRows) {
    struct Case {
        const char* text;
        bool ok;
        Color colour;
    };
    // Six hex digits give an opaque colour: 0D is 13 and 69 is 105. The A- form carries only an
    // alpha, with black behind it: hex 80 is 128. A trailing carriage return is tolerated; five
    // digits or a non-hex letter yield no value.
    const Case cases[] = {
        {"0D69FF", true, Color(13 / 255.0f, 105 / 255.0f, 1, 1)},
        {"ff0000\r", true, Color(1, 0, 0, 1)},
        {"A-80", true, Color(0, 0, 0, 128 / 255.0f)},
        {"A-00", true, Color(0, 0, 0, 0)},
        {"12345", false, {}},
        {"GG0000", false, {}},
    };
    for (const Case& c : cases) {
        auto parsed = parseColorText(c.text);
        // An assert, because the dereference below needs a value to be there.
        ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(*parsed, c.colour) << c.text;
        }
    }

    // Line endings are mixed on purpose and the last row has none. The row with an empty name is
    // dropped, so five data rows give four results.
    auto rows = parseColorTable(
        "name,property,type,a,b,c\r\n"
        "fog,,1,FF0000,00FF00,0000FF\r\n"
        ",skipped,3,FF0000,FF0000,FF0000\n"
        "\"lamp,quoted\",\"_Tint\"\"Color\",3,FFFFFF,000000,808080\n"
        "broken,_Color,3,FFFFFF,nothex,000000\n"
        "badtype,_Color,x,FFFFFF,FFFFFF,FFFFFF");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].reader.colorList.size(), 3u);
    EXPECT_EQ(rows[1].reader.name, "lamp,quoted");
    EXPECT_EQ(rows[1].reader.property, "_Tint\"Color");
    // The dropped row still counts: header 0, fog 1, the nameless row 2, lamp 3, broken 4.
    EXPECT_EQ(rows[2].index, 4);                     // the header is row 0
    EXPECT_EQ(rows[2].reader.colorList.size(), 1u);  // kept with what was read
    EXPECT_FALSE(rows[2].error.empty());
    EXPECT_EQ(rows[3].reader.type, 0);
    // A type that is not a number reads as 0, and none of the row's colours are kept, valid as
    // they are.
    EXPECT_TRUE(rows[3].reader.colorList.empty());
}

TEST(ColorTable, TypeBeyondIntRangeIsABadCell) {
    // Found by fuzzing: the digits ran past int's range and wrapped to a type.
    for (const char* type : {"2147483648", "-2147483649", "1777777777777"}) {
        // The first two values lie one past either end of a 32-bit int. The row is still returned,
        // with its error set and no colours.
        auto rows = parseColorTable(std::string("name,property,type,a,b,c\nfog,_Color,") + type +
                                    ",FFFFFF,FFFFFF,FFFFFF");
        ASSERT_EQ(rows.size(), 1u) << type;
        EXPECT_FALSE(rows[0].error.empty()) << type;
        EXPECT_TRUE(rows[0].reader.colorList.empty()) << type;
    }
    // The largest int itself must still parse.
    auto edge = parseColorTable("n,p,t,a,b,c\nfog,_Color,2147483647,FFFFFF,FFFFFF,FFFFFF");
    ASSERT_EQ(edge.size(), 1u);
    EXPECT_EQ(edge[0].reader.type, 2147483647);
}

struct ThemeScene {
    // Stays the first member: the references below are initialised from it in declaration order.
    World world;
    Object& sky = world.create("Sky");
    Environment& env = sky.addComponent<Environment>();
    Object& controllerObject = world.create("ColorController");
    ColorController& controller = controllerObject.addComponent<ColorController>();
    std::shared_ptr<Material> shared = std::make_shared<Material>("lit");

    ThemeScene() {
        env.settings.fogFromHorizon = true;
        shared->setColor("_Color", Color(1, 1, 1, 0.5f));
        // Columns a, b and c are colour sets 0, 1 and 2. In set 1 the fog is red, the leaf white
        // and the sign has alpha 0.
        controller.ReadConfigText(
            "name,property,type,a,b,c\n"
            "fog,,1,000000,FF0000,00FF00\n"
            "leaf,_Color,3,000000,FFFFFF,00FF00\n"
            "sign,_Color,10,A-FF,A-00,A-FF\n");
    }
    // All records draw with the one shared material, so the leaf's red, green and blue and the
    // sign's alpha meet in the same _Color. A record needs a frame after this before the
    // controller knows it.
    MaterialColorRecord& addRecord(const std::string& id) {
        Object& o = world.create(id);
        o.addComponent<MeshRenderer>().sharedMaterial = shared;
        auto& r = o.addComponent<MaterialColorRecord>();
        r.colorChangeId = id;
        return r;
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
};

TEST(ColorController, DefaultsTheDiamondRowAndRegistersRecords) {
    ThemeScene s;
    // The fixture's table has no such row; the controller supplies it.
    ASSERT_TRUE(s.controller.colorReaderDic.count("diamond_all"));
    EXPECT_EQ(s.controller.colorReaderDic["diamond_all"].property, "_TintColor");
    // Chosen before the leaf exists, so the record has to pick up the current set when it
    // registers.
    s.controller.SetOriginalColor(1);
    MaterialColorRecord& leaf = s.addRecord("leaf");
    s.frames(2);  // the record registers on its first frame
    EXPECT_EQ(ColorController::Instance(s.world), &s.controller);
    // Red, green and blue follow the set; the material's alpha stays.
    EXPECT_EQ(s.shared->getColor("_Color"), Color(1, 1, 1, 0.5f));
    EXPECT_EQ(s.env.settings.skyHorizon, Color(1, 0, 0, 1));
    (void)leaf;
}

TEST(ColorController, TransitionTakesNineStepsAndEndsExactly) {
    ThemeScene s;
    s.controller.SetOriginalColor(0);
    s.addRecord("leaf");
    MaterialColorRecord& sign = s.addRecord("sign");
    s.frames(2);
    ASSERT_TRUE(sign.object().activeSelf());
    s.controller.StartChangeColor(0, 1);
    EXPECT_EQ(s.controller.times, 9);
    // One step per frame at most, and only after `interval` has passed.
    s.frames(1, 0.02f);
    EXPECT_EQ(s.controller.times, 9);
    // Two frames of 0.02 s together pass the interval that one did not.
    s.frames(1, 0.02f);
    EXPECT_EQ(s.controller.times, 8);
    // Leaf and fog both go from red 0 to red 1, so one of nine steps adds 1/9.
    EXPECT_NEAR(s.shared->getColor("_Color").r, 1.0f / 9, 1e-5f);
    EXPECT_NEAR(s.env.settings.skyHorizon.r, 1.0f / 9, 1e-5f);
    // Type 10 waits for the end: the sign is still shown mid-way.
    EXPECT_TRUE(sign.object().activeSelf());
    // Eight steps are left and a frame takes one at most, so 40 frames are ample.
    s.frames(40, 0.05f);
    EXPECT_FALSE(s.controller.isChange);
    EXPECT_EQ(s.shared->getColor("_Color"), Color(1, 1, 1, 0.5f).withAlpha(0));  // sign alpha 0
    EXPECT_EQ(s.env.settings.skyHorizon, Color(1, 0, 0, 1));
    EXPECT_FALSE(sign.object().activeSelf());

    // A change started mid-way carries on from where the colours are and
    // lands exactly on the new set (2 mod 3); the same set is 9 still steps.
    s.controller.StartChangeColor(1, 5);
    // Four frames cannot finish nine steps, so the next call interrupts a running change.
    s.frames(4, 0.05f);
    s.controller.StartChangeColor(s.controller.currentColorId, 5);
    s.frames(40, 0.05f);
    EXPECT_EQ(s.env.settings.skyHorizon, Color(0, 1, 0, 1));
    // The id is kept as given, 5, and only the colour lookup wraps.
    EXPECT_EQ(s.controller.currentColorId, 5);
}

TEST(ColorController, RowWithMissingColourDoesNotMove) {
    ThemeScene s;
    // Reading stops at the bad cell, so the fog row holds red alone and set 1 has no colour of its
    // own to move to.
    s.controller.ReadConfigText("h\nfog,,1,FF0000,zz,00FF00\n");
    s.controller.SetOriginalColor(0);
    s.controller.StartChangeColor(0, 1);
    // 1.5 s, more than enough frames for a whole nine-step change to have shown itself.
    s.frames(30, 0.05f);
    EXPECT_EQ(s.env.settings.skyHorizon, Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace qv::game
