/*
 * Loads PNG images with their sidecar settings, packs them into texture pages with stb_rect_pack
 * and keeps a Sprite per name. loadFolder collects and sorts the files, then hands them to pack,
 * which fills one page per round and carries the images that did not fit into the next. loadSprite
 * skips the packing and gives one image its own texture, reading its sidecar the same way.
 */
#include "platform/canvas/sprite_atlas.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <stb_rect_pack.h>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/render/texture.h"
#include "platform/render/texture_loader.h"
#include "platform/scene/field_parse.h"

namespace qv {

namespace {

// Applied on all four sides, so a 60 x 28 image takes a 64 x 32 place on its page.
constexpr int kMargin = 2;  // texels of copied edge around each sprite

SpriteSettings settingsBeside(const std::filesystem::path& png) {
    std::filesystem::path side = png;
    side.replace_extension(".sprite");
    // A missing or unreadable sidecar is not an error: the sprite gets the default settings.
    if (!pathExists(side)) return {};
    auto text = readFileText(side);
    return text ? parseSpriteSettings(*text, side.string()) : SpriteSettings{};
}

// Copies src into dst at (x, y) and repeats its edge texels into the margin.
void blitWithMargin(Texture& dst, const Texture& src, int x, int y) {
    auto& out = dst.pixels();
    const auto& in = src.pixels();
    int w = src.width(), h = src.height(), dw = dst.width(), dh = dst.height();
    for (int ty = -kMargin; ty < h + kMargin; ++ty)
        for (int tx = -kMargin; tx < w + kMargin; ++tx) {
            int dx = x + tx, dy = y + ty;
            if (dx < 0 || dy < 0 || dx >= dw || dy >= dh) continue;
            // Clamping the source position is what repeats the edge: tx of -2 and -1 both read
            // column 0, and the margin's corners repeat the corner texel.
            int sx = std::clamp(tx, 0, w - 1), sy = std::clamp(ty, 0, h - 1);
            std::memcpy(&out[(std::size_t(dy) * dw + dx) * 4], &in[(std::size_t(sy) * w + sx) * 4],
                        4);
        }
}

}  // namespace

SpriteSettings parseSpriteSettings(std::string_view text, std::string_view source) {
    SpriteSettings s;
    int lineNo = 0;
    for (const std::string& raw : split(text, '\n')) {
        // Counted before blank and comment lines are skipped, so a warning names the line as an
        // editor shows it.
        ++lineNo;
        std::string_view line = trim(raw);
        if (auto hash = line.find('#'); hash != std::string_view::npos)
            line = trim(line.substr(0, hash));
        if (line.empty()) continue;
        auto space = line.find(' ');
        std::string_view key = line.substr(0, space);
        std::string_view value =
            space == std::string_view::npos ? "" : trim(line.substr(space + 1));
        bool ok = key == "border"  ? parseField(value, s.border)
                  : key == "pivot" ? parseField(value, s.pivot)
                  : key == "ppu"   ? parseField(value, s.pixelsPerUnit)
                                   : false;
        if (!ok) log::warn("{}:{}: cannot read sprite setting '{}'", source, lineNo, line);
    }
    // Sprite::size divides by this, so zero or a negative value falls back to 1.
    if (s.pixelsPerUnit <= 0) s.pixelsPerUnit = 1;
    return s;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::pack(std::vector<Source> sources, int pageSize) {
    auto atlas = std::make_shared<SpriteAtlas>();
    // blitWithMargin copies four bytes per texel from CPU memory, so images that cannot supply
    // them are left out. This comes before the indices are made; from here on sources must keep
    // its order, because pending refers to it by index.
    std::erase_if(sources, [](const Source& s) {
        return !s.image || s.image->format() != PixelFormat::Rgba8 || s.image->pixels().empty();
    });
    std::vector<std::size_t> pending(sources.size());
    for (std::size_t i = 0; i < pending.size(); ++i) pending[i] = i;
    while (!pending.empty()) {
        std::vector<stbrp_rect> rects(pending.size());
        int side = pageSize;
        for (std::size_t k = 0; k < pending.size(); ++k) {
            const Texture& img = *sources[pending[k]].image;
            rects[k].id = static_cast<int>(k);
            rects[k].w = img.width() + 2 * kMargin;
            rects[k].h = img.height() + 2 * kMargin;
            // An image larger than the page widens the target for this round instead of failing:
            // 3000 texels across with a pageSize of 2048 makes side 3004.
            side = std::max({side, rects[k].w, rects[k].h});
        }
        // With at least as many nodes as the target is wide, stb_rect_pack does not have to round
        // widths up.
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(side));
        stbrp_context ctx;
        stbrp_init_target(&ctx, side, side, nodes.data(), static_cast<int>(nodes.size()));
        stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()));
        // Pages shrink to the packed area, rounded up to a power of two.
        int usedW = 1, usedH = 1;
        for (auto& r : rects)
            if (r.was_packed) {
                usedW = std::max(usedW, r.x + r.w);
                usedH = std::max(usedH, r.y + r.h);
            }
        auto pow2 = [](int v) {
            int p = 1;
            while (p < v) p <<= 1;
            return p;
        };
        // Width and height shrink separately: a used area of 700 x 300 becomes a page of 1024 x
        // 512.
        auto page = std::make_shared<Texture>(pow2(usedW), pow2(usedH));
        page->pixels().assign(std::size_t(page->width()) * page->height() * 4, 0);
        page->name = "sprites " + std::to_string(atlas->pages_.size());
        std::vector<std::size_t> next;
        for (auto& r : rects) {
            // The id is a place in this round's pending list, which in turn gives the place in
            // sources.
            std::size_t index = pending[static_cast<std::size_t>(r.id)];
            if (!r.was_packed) {
                next.push_back(index);
                continue;
            }
            Source& src = sources[index];
            blitWithMargin(*page, *src.image, r.x + kMargin, r.y + kMargin);
            auto sprite = std::make_shared<Sprite>();
            sprite->texture = page;
            // The rectangle leaves the margin out: a 60 x 28 image packed at (0, 0) gets 2, 2, 60,
            // 28, and filtering just past its edge reads the copied texels.
            sprite->rect = {r.x + kMargin, r.y + kMargin, src.image->width(), src.image->height()};
            sprite->border = src.settings.border;
            sprite->pivot = src.settings.pivot;
            sprite->pixelsPerUnit = src.settings.pixelsPerUnit;
            sprite->name = src.name;
            // A repeated name replaces the entry made before it, so find returns the sprite placed
            // last.
            atlas->sprites_[src.name] = sprite;
        }
        page->touch();
        atlas->pages_.push_back(page);
        if (next.size() == pending.size()) break;  // nothing fits: give up on the rest
        pending = std::move(next);
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::loadFolder(const std::string& folder, int pageSize) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // Subfolders name their sprites: sprites/ui/card.png is "ui/card".
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            files.push_back(entry.path());
    if (ec) {
        log::warn("cannot read sprite folder {}: {}", folder, ec.message());
        return nullptr;
    }
    // Directory iteration has no fixed order; sorting gives the packer the same input order for
    // the same set of files.
    std::sort(files.begin(), files.end());
    std::vector<Source> sources;
    for (auto& f : files) {
        auto tex = loadTexture(f.string());
        // One image that fails to load is left out and the others still go into the atlas.
        if (!tex) continue;
        // generic_string writes forward slashes on every platform, so the names used with find are
        // the same everywhere.
        auto name = std::filesystem::relative(f, folder).replace_extension().generic_string();
        sources.push_back({name, tex, settingsBeside(f)});
    }
    return pack(std::move(sources), pageSize);
}

// The result shares ownership, so a sprite and its page texture stay alive even after the atlas is
// gone.
std::shared_ptr<const Sprite> SpriteAtlas::find(std::string_view name) const {
    auto it = sprites_.find(std::string(name));
    return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    for (auto& [name, s] : sprites_) out.push_back(name);
    // The map is unordered, so the names are sorted to give callers a stable list.
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<Sprite> loadSprite(const std::string& pngPath) {
    auto tex = loadTexture(pngPath);
    if (!tex) return nullptr;
    SpriteSettings s = settingsBeside(pngPath);
    auto sprite = Sprite::fromTexture(tex, s.border);
    sprite->pivot = s.pivot;
    sprite->pixelsPerUnit = s.pixelsPerUnit;
    // Only the file's stem is used: ui/card.png is named "card" here but "ui/card" when loadFolder
    // is given the folder above ui.
    sprite->name = std::filesystem::path(pngPath).stem().string();
    return sprite;
}

}  // namespace qv
