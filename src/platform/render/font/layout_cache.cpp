/*
 * Keeps finished layouts in a list ordered by last use, with a hash index of iterators into it. A
 * find moves its entry to the front and an insert past capacity drops the one at the back. The
 * list and the index must change together, since an index entry whose list node is gone would
 * dangle.
 */
#include "platform/render/font/layout_cache.h"

#include <functional>

namespace qv {

namespace {

TextStyle withoutColor(TextStyle style) {
    style.color = Color::white();
    return style;
}

bool sameLayout(const TextStyle& a, const TextStyle& b) {
    return a.color == b.color ? a == b : withoutColor(a) == withoutColor(b);
}

// Colour is neutralised first, so a find in another colour reaches the same bucket.
std::size_t hashKey(std::string_view text, const TextStyle& style, glm::vec2 box, float scale) {
    std::size_t h = std::hash<std::string_view>{}(text) ^ (hashValue(withoutColor(style)) * 31);
    for (float f : {box.x, box.y, scale}) {
        h ^= std::hash<float>{}(f) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
}

}  // namespace

std::shared_ptr<const TextLayout> LayoutCache::find(std::string_view text, const TextStyle& style,
                                                    glm::vec2 box, float scale) {
    const auto [first, last] = index_.equal_range(hashKey(text, style, box, scale));
    for (auto it = first; it != last; ++it) {
        Entry& e = *it->second;
        if (e.text == text && e.box == box && e.scale == scale && sameLayout(e.style, style)) {
            // Splicing moves the node without invalidating iterators, so index_ needs no update.
            entries_.splice(entries_.begin(), entries_, it->second);
            if (e.style.color != style.color) recolor(e, style.color);
            return e.layout;
        }
    }
    return nullptr;
}

void LayoutCache::insert(std::string_view text, const TextStyle& style, glm::vec2 box, float scale,
                         std::shared_ptr<const TextLayout> layout, std::vector<TextAttr> attrs,
                         std::vector<std::uint16_t> quadAttrs) {
    const std::size_t hash = hashKey(text, style, box, scale);
    entries_.push_front({std::string(text), style, box, scale, hash, std::move(layout),
                         std::move(attrs), std::move(quadAttrs)});
    index_.emplace(hash, entries_.begin());
    if (entries_.size() <= capacity_) return;
    const Iterator oldest = std::prev(entries_.end());
    const auto [first, last] = index_.equal_range(oldest->hash);
    for (auto it = first; it != last; ++it) {
        // Different entries can share a hash, so the iterator itself picks the one to erase,
        // before pop_back destroys its node.
        if (it->second == oldest) {
            index_.erase(it);
            break;
        }
    }
    entries_.pop_back();
}

void LayoutCache::clear() {
    entries_.clear();
    index_.clear();
}

// Works on a copy because callers may still hold the old layout. Storing the new colour in the
// entry lets the next find in that colour return this copy directly.
void LayoutCache::recolor(Entry& e, const Color& color) {
    auto layout = std::make_shared<TextLayout>(*e.layout);
    for (std::size_t i = 0; i < layout->quads.size(); ++i) {
        layout->quads[i].color = drawnColor(e.attrs[e.quadAttrs[i]], color);
    }
    e.layout = std::move(layout);
    e.style.color = color;
}

}  // namespace qv
