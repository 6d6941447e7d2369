/*
 * Checks how layout is computed, stored and applied: the usable screen area, transform shortcuts,
 * the size probe's log, and per-language position records. The record tests build a UIOrvek over
 * two objects, one with a Text and one without, and follow its records onto the objects, through
 * AdjustData's text file and back. AdjustData and the current language are reached through shared
 * state, so each test sets what it depends on.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/data_manager.h"
#include "platform/anim/tweens.h"
#include "platform/canvas/text.h"
#include "ui/layout/adjust_data.h"
#include "ui/layout/set_canvas_bounds.h"
#include "ui/layout/test_size.h"
#include "ui/layout/transform_extensions.h"
#include "ui/layout/ui_orvek.h"
#include "widgets_fixture.h"

namespace qv::game::test {
namespace {

using Resvane::ScreenRect;
using Resvane::SetCanvasBounds;

// With a notch both reported areas end up as 0 to 2311, which leaves 89 of the 2400 units free
// whatever was reported. Without one, an area raised to y 50 keeps its y and grows from 2300 to
// 2310, and an area that starts at 0 is unchanged.
TEST(SafeArea, NotchedScreensKeepTheTopStripAndRaisedAreasGrow) {
    struct Case {
        ScreenRect reported;
        float screenHeight;
        bool notch;
        ScreenRect applied;
    };
    for (const Case& c : {Case{{0, 0, 1080, 2400}, 2400, true, {0, 0, 1080, 2311}},
                          Case{{0, 50, 1080, 2300}, 2400, true, {0, 0, 1080, 2311}},
                          Case{{0, 50, 1080, 2300}, 2400, false, {0, 50, 1080, 2310}},
                          Case{{0, 0, 1080, 1920}, 1920, false, {0, 0, 1080, 1920}}}) {
        ScreenRect r = SetCanvasBounds::usableArea(c.reported, c.screenHeight, c.notch);
        EXPECT_EQ(r, c.applied) << c.reported.y << " " << c.notch;
    }
}

class LayoutTest : public WidgetsGame {
  protected:
    // The root is made in the constructor because OrvekTest's constructor already calls under(),
    // which needs UIRoot's main layer.
    LayoutTest() { makeRoot(false); }
    Object& under(const char* name) {
        return world.create(name, UIRoot::Instance()->SafeLayer(ECanvasLayer::Main));
    }
};

TEST_F(LayoutTest, TransformShortcuts) {
    namespace TE = TransformExtensions;
    Object& o = under("T");
    Transform& tf = o.transform();
    TE::SetRotation2D(tf, 270, Space::Self);
    // Angles read back signed: 270 degrees comes out as -90.
    EXPECT_NEAR(TE::GetRotation2D(tf, Space::Self), -90, 1e-3);
    TE::SetRotation2D(tf, 90, Space::Self);
    EXPECT_NEAR(TE::GetRotation2D(tf, Space::Self), 90, 1e-3);
    TE::SetScale(tf, 2, 3);
    EXPECT_EQ(tf.localScale(), glm::vec3(2, 3, 1));
    TE::SetLocalPosition(tf, 1, 2, 3);
    TE::MoveToX(o, 101);
    frames(0.1);
    EXPECT_GT(tf.localPosition().x, 1);
    EXPECT_LT(tf.localPosition().x, 101);
    // The move must be under way after 0.1 s and finished after 0.25 s in all.
    frames(0.15);
    EXPECT_FLOAT_EQ(tf.localPosition().x, 101);
    EXPECT_FLOAT_EQ(tf.localPosition().y, 2);  // the other axes are left alone
}

TEST_F(LayoutTest, TheWKeyMakesEveryActiveSizeProbeLogItsHeight) {
    Object& shown = under("Probe");
    RectTransform::of(shown).setSizeDelta({10, 321.5f});
    shown.addComponent<TestSize>();
    Object& hidden = under("HiddenProbe");
    RectTransform::of(hidden).setSizeDelta({10, 654.5f});
    hidden.addComponent<TestSize>();
    hidden.setActive(false);
    frames(0.1);
    // Another key comes first, to show that W alone triggers the log. The odd heights 321.5 and
    // 654.5 make each probe's entry easy to tell apart.
    TestSize::OnDebugKey(world, "A");
    EXPECT_EQ(logged("321.5"), 0u);
    TestSize::OnDebugKey(world, "W");
    EXPECT_EQ(logged("321.5"), 1u);
    EXPECT_EQ(logged("654.5"), 0u) << "an inactive probe stays quiet";
}

TEST(AdjustFile, LinesWriteAndReadBack) {
    std::vector<itemData> items = {{{10, -20.5f}, 24, {300, 80}}, {{0, 0}, 0, {-4, 2}}};
    std::string line = AdjustData::formatLine(AdjustData::keyOf(3, 1), items);
    // A font size of 0 is left out of the line, so the second element has no "s" part; reading it
    // back gives 0 again.
    EXPECT_EQ(line, "3@1 |  p 10 -20.5 s 24 d 300 80  |  p 0 0 d -4 2 ");
    std::string key;
    std::vector<itemData> back;
    ASSERT_TRUE(AdjustData::parseLine(line, key, back));
    EXPECT_EQ(key, "3@1");
    EXPECT_EQ(back, items);
    // Unknown tokens are skipped, a number that does not parse reads 0, and
    // values before the first element belong to none.
    ASSERT_TRUE(AdjustData::parseLine("7@0 p 5 5 | p x 4 q s 12\r", key, back));
    // One element, although back held two before the call: parsing replaces the vector's content.
    // The trailing carriage return does not spoil the 12 either.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].v2, glm::vec2(0, 4));
    EXPECT_EQ(back[0].fontSize, 12);
    EXPECT_FALSE(AdjustData::parseLine("", key, back));
}

class OrvekTest : public LayoutTest {
  protected:
    OrvekTest() {
        AdjustData::Instance().setPath(dataDir / "adjustUI.txt");
        label = &under("Label");
        plain = &under("Plain");
        label->addComponent<Text>().style.size = 40;
    }
    // Each record holds one entry per item, in the order of mItems. Its x tells the records apart,
    // so the label's position afterwards shows which record was applied.
    UIOrvek& make(std::vector<std::pair<LangEnum, float>> records) {
        Object& o = under("Orvek");
        auto& orvek = o.addComponent<UIOrvek>();
        orvek.UIId = 1;
        orvek.mItems = {&RectTransform::of(*label), &RectTransform::of(*plain)};
        for (auto [lang, x] : records) {
            UIAdjust ad;
            ad.Init(static_cast<int>(lang), {{{x, 0}, 30, {200, 50}}, {{x, 1}, 30, {100, 10}}});
            orvek.jk.push_back(ad);
        }
        return orvek;
    }
    float x(Object* o) { return RectTransform::of(*o).anchoredPosition().x; }

    Object* label = nullptr;
    Object* plain = nullptr;
};

TEST_F(OrvekTest, TheCurrentLanguagesRecordApplies) {
    struct Case {
        const char* language;
        std::vector<std::pair<LangEnum, float>> records;
        float applied;
        LangEnum type;
    };
    // The current language's record wins, then the English one, then the first in the list. Only
    // an exact match changes type; Thai has no record in these cases, so seeing it afterwards
    // means a fallback was used.
    for (const Case& c :
         {Case{"Arabic", {{LangEnum::English, 1}, {LangEnum::Arabic, 2}}, 2, LangEnum::Arabic},
          Case{"French", {{LangEnum::English, 1}, {LangEnum::Arabic, 2}}, 1, LangEnum::Thai},
          Case{"English", {{LangEnum::Arabic, 2}, {LangEnum::German, 3}}, 2, LangEnum::Thai}}) {
        SCOPED_TRACE(c.language);
        DataManager::SetLanguage(c.language);
        UIOrvek& orvek = make(c.records);
        orvek.type = LangEnum::Thai;
        orvek.OnHasChanged();
        EXPECT_FLOAT_EQ(x(label), c.applied);
        EXPECT_EQ(orvek.type, c.type);
        EXPECT_FLOAT_EQ(label->getComponent<Text>()->style.size, 30);
        EXPECT_EQ(RectTransform::of(*plain).sizeDelta(), glm::vec2(100, 10));  // no text: no font
    }
}

TEST_F(OrvekTest, RecordsGoToTheFileAndComeBackForTheirComponentOnly) {
    UIOrvek& orvek = make({{LangEnum::English, 1}, {LangEnum::Arabic, 2}});
    orvek.UpdataOneUI();
    AdjustData& data = AdjustData::Instance();
    // The id 12 starts with this component's id 1, so matching keys by their leading characters
    // would wrongly take this record too.
    data.mData["12@0"] = {{{9, 9}, 0, {1, 1}}};  // another component's
    data.WriteToText();
    // Emptying the map makes the three entries below come from the file alone.
    data.mData.clear();
    ASSERT_TRUE(data.ReadFromText());
    EXPECT_EQ(data.mData.size(), 3u);
    orvek.ResetFromText();
    ASSERT_EQ(orvek.jk.size(), 2u);
    EXPECT_EQ(orvek.jk[1].type, LangEnum::Arabic);
    EXPECT_FLOAT_EQ(orvek.jk[1].trans[0].x, 2);

    // The id is this component's but the part after @ is not a number, so the key is reported in
    // the log.
    data.mData["1@x"] = {};
    orvek.ResetFromText();
    EXPECT_EQ(logged("names no language"), 1u);
}

TEST_F(OrvekTest, CapturingALanguageReplacesItsRecord) {
    UIOrvek& orvek = make({{LangEnum::English, 1}});
    orvek.type = LangEnum::English;
    RectTransform::of(*label).setAnchoredPosition({77, 5});
    // The capture reads the objects' present layout into the record for type: English already has
    // one and is overwritten, while Japanese below has none and is appended.
    orvek.AddOrUpdataOneLangUIPos();
    ASSERT_EQ(orvek.jk.size(), 1u);
    EXPECT_EQ(orvek.jk[0].trans[0], glm::vec2(77, 5));
    EXPECT_EQ(orvek.jk[0].sizeFont[1], 0);  // no text
    orvek.type = LangEnum::Japanese;
    orvek.AddOrUpdataOneLangUIPos();
    EXPECT_EQ(orvek.jk.size(), 2u);
}

}  // namespace
}  // namespace qv::game::test
