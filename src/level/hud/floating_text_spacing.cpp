/*
 * Compares the boxes of live floating texts to decide which ones are drawn. Texts that are gone,
 * disabled or inactive are left out of both checks, so they block nothing.
 */
#include "level/hud/floating_text_spacing.h"

#include <algorithm>

#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/world.h"

namespace qv::game::FloatingTextSpacing {

namespace {

// A live copy's text while it is drawn, with its box of now.
Text* drawn(World& world, ObjectId id, UiRect& box) {
    Object* copy = world.get(id);
    Text* text = copy ? copy->getComponent<Text>() : nullptr;
    if (!text || !text->enabled() || !copy->activeInHierarchy()) return nullptr;
    // The vertical scale stands for both axes. The box is written just when a text is returned.
    box = boxOf(RectTransform::of(*copy), copy->transform().localScale().y);
    return text;
}

bool overlapsAny(const std::vector<UiRect>& boxes, const UiRect& box) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](const UiRect& other) { return other.overlaps(box); });
}

}  // namespace

UiRect boxOf(const RectTransform& rect, float scale) {
    const glm::vec2 size = rect.sizeDelta() * scale;
    // Steps back from the pivot to the corner: size 100 by 40 at scale 0.5 with a centred pivot at
    // (0, 0) gives corner (-25, -10) and size (50, 20).
    return {rect.anchoredPosition() - rect.pivot() * size, size};
}

bool clearOfDrawn(World& world, const std::vector<ObjectId>& live, const UiRect& box) {
    return std::none_of(live.begin(), live.end(), [&](ObjectId id) {
        UiRect other;
        return drawn(world, id, other) && other.overlaps(box);
    });
}

void keepApart(World& world, const std::vector<ObjectId>& live) {
    std::vector<UiRect> newer;
    // Goes from newest to oldest and collects drawn boxes alone. If C covers B and B covers A, but
    // C is clear of A, then B is hidden and A stays.
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
        UiRect box;
        Text* text = drawn(world, *it, box);
        if (!text) continue;
        if (overlapsAny(newer, box))
            text->setEnabled(false);
        else
            newer.push_back(box);
    }
}

}  // namespace qv::game::FloatingTextSpacing
