/*
 * Checks how a text measures itself, feeds its size to layout and becomes a mesh. Some tests read
 * preferred sizes straight after a change, while others run a frame or force a rebuild first,
 * because rectangles follow only then. Expected widths are compared with the text's own
 * measurements or with loose bounds, so they do not depend on exact glyph sizes.
 */
#include "platform/canvas/text.h"

#include <gtest/gtest.h>

#include "platform/canvas/content_size_fitter.h"
#include "platform/canvas/horizontal_layout_group.h"
#include "platform/canvas/layout_system.h"
#include "platform/canvas/layout_utility.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_direction.h"
#include "ui_fixture.h"

namespace qv {
namespace {

using test::UiFixture;

class TextTest : public UiFixture {
  protected:
    Text& label(const char* content, glm::vec2 size, Object* parent = nullptr) {
        Text& t = rect("label", {0, 0}, size, parent).object().addComponent<Text>();
        t.text = content;
        t.style.size = 40;
        return t;
    }
};

TEST_F(TextTest, PreferredSizeIsValidAsSoonAsTheTextIsSet) {
    Text& t = label("Play", {1000, 100});
    float shortWidth = t.preferredWidth();
    // The bounds in this test rest on the size of 40 that label() sets.
    EXPECT_GT(shortWidth, 40);
    EXPECT_GT(t.preferredHeight(), 30);
    t.text = "Play the whole album";
    EXPECT_GT(t.preferredWidth(), shortWidth * 3);  // same frame, no step
    // Wrapped in a narrow box the text needs more lines.
    float oneLine = t.preferredHeight();
    // At one and a half times the width of "Play", the box forces the longer text onto at least
    // three lines, hence the factor 2.5.
    RectTransform::of(t.object()).setSizeDelta({shortWidth * 1.5f, 100});
    EXPECT_GT(t.preferredHeight(), oneLine * 2.5f);
    // Without wrapping the box width no longer matters, so the height falls back to that of one
    // line.
    t.style.wrap = false;
    EXPECT_FLOAT_EQ(t.preferredHeight(), oneLine);
}

TEST_F(TextTest, FitterAndLayoutChangeCallbackFollowTheText) {
    Text& t = label("Shop", {10, 10});
    auto& fitter = t.object().addComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    int changes = 0;
    t.onLayoutChanged.add(*root, [&] { ++changes; });
    frame();
    RectTransform& rt = RectTransform::of(t.object());
    EXPECT_FLOAT_EQ(rt.rect().size.x, t.preferredWidth());
    // The first frame may raise any number of callbacks while the size settles, so later counts
    // are compared with this one, not with a fixed number.
    int before = changes;
    frame();
    EXPECT_EQ(changes, before);  // nothing changed: no callback
    t.text = "Shop and outfits";
    frame();
    EXPECT_GT(changes, before);  // the text, then the box the fitter grew
    EXPECT_FLOAT_EQ(rt.rect().size.x, t.preferredWidth());
    before = changes;
    frame();
    EXPECT_EQ(changes, before);
}

TEST_F(TextTest, TextsInARowReportTheirWidthsToTheGroup) {
    RectTransform& row = rect("row", {0, 0}, {1000, 80});
    auto& group = row.object().addComponent<HorizontalLayoutGroup>();
    // Forced expansion would hand spare width to the texts, and their widths would no longer equal
    // the preferred ones.
    group.childForceExpandWidth = false;
    row.object().addComponent<ContentSizeFitter>().horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    // A 1 x 1 start shows that the final widths come from the group and not from the rectangles as
    // built.
    Text& a = label("Songs", {1, 1}, &row.object());
    Text& b = label("Leaderboard", {1, 1}, &row.object());
    forceRebuildLayoutImmediate(row);
    EXPECT_FLOAT_EQ(row.rect().size.x, a.preferredWidth() + b.preferredWidth());
    EXPECT_FLOAT_EQ(RectTransform::of(b.object()).rect().size.x, b.preferredWidth());
}

TEST_F(TextTest, ARightToLeftUiRunsRowsFromTheRightAndStartsTextsThere) {
    RectTransform& row = rect("row", {0, 0}, {1000, 80});
    auto& group = row.object().addComponent<HorizontalLayoutGroup>();
    group.childForceExpandWidth = false;
    Text& first = label("Songs", {1, 1}, &row.object());
    Text& second = label("Shop", {1, 1}, &row.object());
    Text& start = label("Hi", {400, 100});
    Text& end = label("Hi", {400, 100});
    end.style.hAlign = HAlign::Right;
    // Where the text stands in the row, as drawn.
    const auto leftOf = [](Text& t) {
        // Adding the rectangle's own minimum to the pivot's position gives the left edge in the
        // row's space, wherever the pivot is.
        const RectTransform& rt = RectTransform::of(t.object());
        return rt.transform().localPosition().x + rt.rect().min.x;
    };
    // Measured from the left edge of the text's box: near 0 when the line starts at the left, over
    // 200 in a 400-wide box when it is pushed to the right.
    const auto inkLeft = [](Text& t) { return t.layout().lines.front().left; };
    forceRebuildLayoutImmediate(row);
    EXPECT_LT(leftOf(first), leftOf(second));
    EXPECT_LT(inkLeft(start), 1);

    world.service<UiDirection>().setRightToLeft(true);
    frame();
    forceRebuildLayoutImmediate(row);
    EXPECT_GT(leftOf(first), leftOf(second));  // the first reads first, at the right
    EXPECT_GT(inkLeft(start), 200);
    EXPECT_LT(inkLeft(end), 1);  // what kept to the right keeps to the left

    // Switching back shows that mirroring is undone and leaves no trace in the order or the
    // alignment.
    world.service<UiDirection>().setRightToLeft(false);
    frame();
    forceRebuildLayoutImmediate(row);
    EXPECT_LT(leftOf(first), leftOf(second));
    EXPECT_LT(inkLeft(start), 1);
}

TEST_F(TextTest, MeshPlacesGlyphsInsideTheBoxWithTagColours) {
    Text& t = label("A<color=#ff0000>B</color>", {400, 100});
    t.color = Color(0, 0, 1, 0.5f);
    t.style.hAlign = HAlign::Right;
    UiMesh mesh;
    t.buildMesh(mesh);
    // Two visible letters make four vertices each, and the tag's characters make none. Vertices 0
    // to 3 belong to A and 4 to 7 to B; the assert also guards the indexing below.
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // Vertices are in the text's own space, so they compare with rect() without any transform.
    UiRect r = RectTransform::of(t.object()).rect();
    for (const Vertex& v : mesh.vertices) {
        EXPECT_GE(v.position.x, r.min.x);
        EXPECT_LE(v.position.x, r.max().x + 0.01f);
        EXPECT_LE(v.position.y, r.max().y + 0.01f);
    }
    EXPECT_GT(mesh.vertices[4].position.x, r.center().x);  // right aligned
    EXPECT_EQ(mesh.vertices[0].color, Color(0, 0, 1, 0.5f));
    // The tag replaces red, green and blue but keeps the alpha of 0.5 from the text's colour.
    EXPECT_EQ(mesh.vertices[4].color, Color(1, 0, 0, 0.5f));
    ASSERT_FALSE(mesh.parts.empty());
    EXPECT_NE(mesh.parts[0].texture, nullptr);
}

}  // namespace
}  // namespace qv
