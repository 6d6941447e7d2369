#pragma once
// Finished layouts by (text, style, box, scale), the least recently used
// dropped past a capacity. Colour is not part of the key: a label whose
// colour changes (a fade) gets its quads recoloured, not laid out again.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/font/rich_text.h"
#include "platform/render/font/text_layout.h"
#include "platform/render/font/text_style.h"

namespace qv {

class LayoutCache {
  public:
    explicit LayoutCache(std::size_t capacity = 2048) : capacity_(capacity) {}

    // Null when nothing matches. A layout is never changed once handed out;
    // a recoloured one is a new copy.
    std::shared_ptr<const TextLayout> find(std::string_view text, const TextStyle& style,
                                           glm::vec2 box, float scale);
    // attrs and quadAttrs (each quad's index into attrs) allow recolouring.
    void insert(std::string_view text, const TextStyle& style, glm::vec2 box, float scale,
                std::shared_ptr<const TextLayout> layout, std::vector<TextAttr> attrs,
                std::vector<std::uint16_t> quadAttrs);

    std::size_t size() const { return entries_.size(); }
    void clear();

  private:
    struct Entry {
        std::string text;
        TextStyle style;
        glm::vec2 box;
        float scale;
        std::size_t hash;
        std::shared_ptr<const TextLayout> layout;
        std::vector<TextAttr> attrs;
        std::vector<std::uint16_t> quadAttrs;
    };
    using Iterator = std::list<Entry>::iterator;

    static void recolor(Entry& e, const Color& color);

    std::size_t capacity_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_multimap<std::size_t, Iterator> index_;
};

}  // namespace qv
