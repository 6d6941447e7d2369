/*
 * Fills a two-entry layout cache and tells by pointer identity which layouts survive, showing that
 * a lookup also refreshes an entry's age.
 */
#include "platform/render/font/layout_cache.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Each call allocates anew, so layouts with equal contents still compare as different pointers.
std::shared_ptr<const TextLayout> oneQuad() {
    auto l = std::make_shared<TextLayout>();
    l->quads.resize(1);
    return l;
}

TEST(LayoutCache, KeepsTheMostRecentlyUsed) {
    LayoutCache cache(2);
    const TextStyle style;
    const glm::vec2 box{100, 50};
    const auto a = oneQuad(), b = oneQuad(), c = oneQuad();
    const std::vector<TextAttr> attrs{TextAttr{}};
    cache.insert("a", style, box, 1, a, attrs, {0});
    cache.insert("b", style, box, 1, b, attrs, {0});
    EXPECT_EQ(cache.find("a", style, box, 1), a);  // a is now the most recent
    // A third entry exceeds the capacity: b goes, because the find above made a the newer of the
    // two.
    cache.insert("c", style, box, 1, c, attrs, {0});
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.find("b", style, box, 1), nullptr);
    EXPECT_EQ(cache.find("a", style, box, 1), a);
    EXPECT_EQ(cache.find("c", style, box, 1), c);
    // Every part of the key counts.
    EXPECT_EQ(cache.find("a", style, {100, 51}, 1), nullptr);
    EXPECT_EQ(cache.find("a", style, box, 2), nullptr);
    TextStyle bold = style;
    // Flipping the default keeps the two styles different whatever that default is.
    bold.bold = !style.bold;
    EXPECT_EQ(cache.find("a", bold, box, 1), nullptr);
    cache.clear();
    EXPECT_EQ(cache.find("a", style, box, 1), nullptr);
}

}  // namespace
}  // namespace qv
