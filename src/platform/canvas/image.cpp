/*
 * Builds the mesh for a sprite, or for a plain rectangle when there is none, and reports layout
 * sizes from the sprite. populateMesh takes the rectangle from drawingRect, hands it to the
 * builder for the image's type, and mirrors the result if the UI direction asks for it. The
 * builders therefore work unmirrored and with a rectangle of positive size. Texels become canvas
 * units through unitsPerTexel, which layout and drawing share, so borders measure the same in
 * both.
 */
#include "platform/canvas/image.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

#include "platform/base/log.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_direction.h"
#include "platform/canvas/ui_sprites.h"
#include "platform/render/texture_loader.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

namespace {

glm::vec2 fullUv(const Sprite* s, glm::vec2 f) {
    return s ? s->uvAt(f) : f;
}

}  // namespace

void Image::onCreate() {
    Graphic::onCreate();
    // A sprite set beforehand wins over the name. An unknown name leaves the sprite null, and the
    // image is then drawn as a plain rectangle.
    if (!sprite && !spriteName.empty()) {
        sprite = world().service<UiSprites>().find(spriteName);
        if (!sprite) log::warn("{}: no sprite named '{}'", object().name(), spriteName);
    }
}

void Image::setFillAmount(float amount) {
    // filled and radial count on this range: a larger value would push the bar past its rectangle.
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

std::shared_ptr<Texture> Image::mainTexture() const {
    return sprite && sprite->texture ? sprite->texture : whiteTexture();
}

float Image::unitsPerTexel() const {
    float ppu = (sprite ? sprite->pixelsPerUnit : 1) * pixelsPerUnitMultiplier;
    // At 2 texels per unit a texel is half a unit wide. Zero or negative settings fall back to 1,
    // which keeps the division valid and tile sizes positive.
    return ppu > 0 ? 1 / ppu : 1;
}

float Image::preferredWidth() const {
    if (!sprite) return 0;
    // Sliced and tiled images ask only for their borders, since the middle can shrink to nothing:
    // borders of 8 and 8 texels at 0.5 units each give 8.
    return type == ImageType::Sliced || type == ImageType::Tiled
               ? (sprite->border.x + sprite->border.z) * unitsPerTexel()
               : sprite->rect.z * unitsPerTexel();
}

float Image::preferredHeight() const {
    if (!sprite) return 0;
    return type == ImageType::Sliced || type == ImageType::Tiled
               ? (sprite->border.y + sprite->border.w) * unitsPerTexel()
               : sprite->rect.w * unitsPerTexel();
}

void Image::setNativeSize() {
    if (!sprite) return;
    RectTransform& rt = rectTransform();
    // The anchors are brought together first; with them apart, the size delta would be added to
    // the stretch between them.
    rt.setAnchorMax(rt.anchorMin());
    rt.setSizeDelta(glm::vec2(sprite->rect.z, sprite->rect.w) * unitsPerTexel());
}

bool Image::layoutInputsChanged() {
    glm::vec4 r = sprite ? sprite->rect : glm::vec4(0);
    const bool flipped = drawnFlipped();
    // Compares with what the previous call saw and stores the new state, so a change is reported
    // once. The rectangle is compared as well because a sprite can keep its address while its
    // rectangle changes. lastSprite_ does not own the sprite and is only compared.
    if (sprite.get() == lastSprite_ && r == lastSpriteRect_ && flipped == lastFlipped_)
        return false;
    lastFlipped_ = flipped;
    lastSprite_ = sprite.get();
    lastSpriteRect_ = r;
    return true;
}

UiRect Image::drawingRect() const {
    UiRect r = rectTransform().rect();
    if (!preserveAspect || !sprite || sprite->rect.z <= 0 || sprite->rect.w <= 0) return r;
    float spriteRatio = sprite->rect.z / sprite->rect.w;
    // A flat rectangle takes the sprite's ratio to avoid dividing by zero; its width then comes
    // out as 0 and populateMesh draws nothing.
    float rectRatio = r.size.y > 0 ? r.size.x / r.size.y : spriteRatio;
    glm::vec2 pivot = rectTransform().pivot();
    if (spriteRatio > rectRatio) {
        // The spare space is shared out by the pivot. A 200 by 100 sprite in a 100 by 100
        // rectangle becomes 50 high, and a pivot of 0.5 moves it up by 25.
        float h = r.size.x / spriteRatio;
        r.min.y += (r.size.y - h) * pivot.y;
        r.size.y = h;
    } else {
        float w = r.size.y * spriteRatio;
        r.min.x += (r.size.x - w) * pivot.x;
        r.size.x = w;
    }
    return r;
}

bool Image::drawnFlipped() const {
    return flipWithDirection && world().service<UiDirection>().rightToLeft();
}

void Image::populateMesh(UiMesh& mesh) {
    UiRect r = drawingRect();
    if (r.size.x <= 0 || r.size.y <= 0) return;
    // The mesh may already hold geometry, so the mirroring below starts from these marks and
    // leaves earlier vertices and triangles alone.
    const std::size_t firstVertex = mesh.vertices.size();
    const std::size_t firstIndex = mesh.indices.size();
    switch (type) {
        case ImageType::Simple:
            simple(mesh, r);
            break;
        case ImageType::Sliced:
            if (sprite && sprite->hasBorder())
                sliced(mesh, r);
            else
                simple(mesh, r);
            break;
        case ImageType::Tiled:
            tiled(mesh, r);
            break;
        case ImageType::Filled:
            filled(mesh, r);
            break;
    }
    if (!drawnFlipped()) return;
    // Mirrored about the rectangle's centre; the winding turns back.
    const float across = r.min.x + r.max().x;
    for (std::size_t v = firstVertex; v < mesh.vertices.size(); ++v)
        mesh.vertices[v].position.x = across - mesh.vertices[v].position.x;
    for (std::size_t i = firstIndex; i + 2 < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

void Image::simple(UiMesh& mesh, const UiRect& r) const {
    const Sprite* s = sprite.get();
    mesh.addQuad(r.min, r.max(), fullUv(s, {0, 0}), fullUv(s, {1, 1}), color);
}

void Image::sliced(UiMesh& mesh, const UiRect& r) const {
    // Needs a sprite; populateMesh calls this only when there is one with a border.
    const Sprite& s = *sprite;
    // Borders in canvas units, shrunk together when the rectangle is smaller.
    glm::vec4 b = s.border * unitsPerTexel();
    for (int axis = 0; axis < 2; ++axis) {
        float combined = b[axis] + b[axis + 2];
        if (combined > 0 && r.size[axis] < combined) {
            // Borders of 20 and 20 in a width of 30 are scaled by 0.75 to 15 each, so the two
            // sides meet instead of crossing.
            float k = r.size[axis] / combined;
            b[axis] *= k;
            b[axis + 2] *= k;
        }
    }
    float xs[4] = {r.min.x, r.min.x + b.x, r.max().x - b.z, r.max().x};
    float ys[4] = {r.min.y, r.min.y + b.y, r.max().y - b.w, r.max().y};
    glm::vec2 texels(s.rect.z, s.rect.w);
    // Texture cuts use the unshrunk border, so a squeezed border still shows all its texels: 8
    // texels of 32 end at 0.25.
    float fu[4] = {0, s.border.x / texels.x, 1 - s.border.z / texels.x, 1};
    float fv[4] = {0, s.border.y / texels.y, 1 - s.border.w / texels.y, 1};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            // Columns or rows left without size, such as the middle between shrunken borders, add
            // no quads.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.addQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, s.uvAt({fu[x], fv[y]}),
                         s.uvAt({fu[x + 1], fv[y + 1]}), color);
        }
}

void Image::tiled(UiMesh& mesh, const UiRect& r) const {
    if (!sprite || sprite->rect.z <= 0 || sprite->rect.w <= 0) {
        simple(mesh, r);
        return;
    }
    const Sprite& s = *sprite;
    glm::vec2 tile = glm::vec2(s.rect.z, s.rect.w) * unitsPerTexel();
    // Keep the quad count bounded for tiny tiles in huge rectangles.
    glm::vec2 count = glm::ceil(r.size / tile);
    if (count.x * count.y > 4096) {
        simple(mesh, r);
        return;
    }
    // Tiles start at the minimum corner and the last ones are cut: a width of 250 with tiles of
    // 100 gives 100, 100 and 50, the last showing half the sprite. The small margin stops rounding
    // in the running sum from adding a sliver.
    for (float y = r.min.y; y < r.max().y - 1e-4f; y += tile.y)
        for (float x = r.min.x; x < r.max().x - 1e-4f; x += tile.x) {
            glm::vec2 hi = glm::min(glm::vec2(x, y) + tile, r.max());
            glm::vec2 f = (hi - glm::vec2(x, y)) / tile;
            mesh.addQuad({x, y}, hi, s.uvAt({0, 0}), s.uvAt(f), color);
        }
}

void Image::filled(UiMesh& mesh, const UiRect& r) const {
    if (fillAmount_ <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        radial(mesh, r);
        return;
    }
    const Sprite* s = sprite.get();
    glm::vec2 lo(0), hi(1);
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    // Position and texture are cut by the same fractions, so the sprite is uncovered rather than
    // squeezed. A quarter filled from the right covers 0.75 to 1 in both.
    if (fillOrigin == 1 || fillOrigin == 2)
        lo[axis] = 1 - fillAmount_;
    else
        hi[axis] = fillAmount_;
    glm::vec2 p0 = r.min + r.size * lo, p1 = r.min + r.size * hi;
    mesh.addQuad(p0, p1, fullUv(s, lo), fullUv(s, hi), color);
}

// Draws a fan of triangles from the centre to points on the rectangle's edge. Angles run
// counterclockwise from the right, so a clockwise sweep is negative.
void Image::radial(UiMesh& mesh, const UiRect& r) const {
    const Sprite* s = sprite.get();
    glm::vec2 c = r.center();
    glm::vec2 half = r.size * 0.5f;
    constexpr float kTau = glm::two_pi<float>();
    static constexpr float kStart[4] = {-0.25f, 0.0f, 0.25f,
                                        0.5f};  // turns: bottom, right, top, left
    float start = kStart[std::clamp(fillOrigin, 0, 3)] * kTau;
    float sweep = fillAmount_ * kTau * (fillClockwise ? -1.0f : 1.0f);
    auto edgePoint = [&](float angle) {
        glm::vec2 d(std::cos(angle), std::sin(angle));
        // Distance along the direction to the vertical and horizontal sides; the nearer one is the
        // edge. A direction parallel to a side gets a huge distance instead of a division by zero.
        float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    auto vertexAt = [&](glm::vec2 p) {
        glm::vec2 f = (p - r.min) / r.size;
        return mesh.addVertex(p, fullUv(s, f), color);
    };
    // The sweep's outline: its start, every corner it passes, its end.
    std::vector<float> angles{start};
    // Without the corners the fan would cut straight across them. In a square half filled
    // clockwise from the bottom, the corners lie 45 and 135 degrees along the sweep, which gives
    // three triangles.
    float cornerAngles[4] = {std::atan2(-half.y, half.x), std::atan2(half.y, half.x),
                             std::atan2(half.y, -half.x), std::atan2(-half.y, -half.x)};
    std::vector<float> passed;
    for (float a : cornerAngles) {
        // Offset of the corner from the start along the sweep direction, 0..tau.
        float off = (a - start) * (sweep < 0 ? -1.0f : 1.0f);
        // fmod keeps the sign of its argument, so a turn is added and taken off again: -45 degrees
        // becomes 315.
        off = std::fmod(std::fmod(off, kTau) + kTau, kTau);
        // A corner at the very start or end is left out, as it would only add a triangle without
        // area.
        if (off > 1e-5f && off < std::abs(sweep) - 1e-5f) passed.push_back(off);
    }
    std::sort(passed.begin(), passed.end());
    for (float off : passed) angles.push_back(start + off * (sweep < 0 ? -1.0f : 1.0f));
    angles.push_back(start + sweep);
    std::uint32_t center = vertexAt(c);
    std::uint32_t prev = vertexAt(edgePoint(angles[0]));
    for (std::size_t i = 1; i < angles.size(); ++i) {
        std::uint32_t next = vertexAt(edgePoint(angles[i]));
        // A clockwise sweep visits the edge points in reverse, so two vertices are swapped to keep
        // the same winding.
        if (sweep < 0)
            mesh.addTriangle(center, next, prev);
        else
            mesh.addTriangle(center, prev, next);
        prev = next;
    }
}

std::unique_ptr<Component> Image::clone() const {
    // The copy shares the sprite and does not take over the remembered layout state, so with a
    // sprite set its first layout check reports a change.
    auto c = std::make_unique<Image>();
    copyGraphicFields(*c);
    c->sprite = sprite;
    c->spriteName = spriteName;
    c->type = type;
    c->preserveAspect = preserveAspect;
    c->fillCenter = fillCenter;
    c->fillMethod = fillMethod;
    c->fillOrigin = fillOrigin;
    c->fillClockwise = fillClockwise;
    c->pixelsPerUnitMultiplier = pixelsPerUnitMultiplier;
    c->flipWithDirection = flipWithDirection;
    c->fillAmount_ = fillAmount_;
    return c;
}

}  // namespace qv
