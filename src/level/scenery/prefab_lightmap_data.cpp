/*
 * Hands stored lightmap values to the renderers below an object by position in the hierarchy,
 * keeping them in a RendererLightmap component beside each renderer. LoadLightmap runs on start
 * and can run again, since it updates a slot that is already there.
 */
#include "level/scenery/prefab_lightmap_data.h"

#include <algorithm>

#include "core/game_log.h"
#include "platform/render/renderable.h"
#include "platform/scene/object.h"

namespace qv::game {
namespace {

// One object may hold several slots, so a slot is matched by the renderer it points to, not just
// by its type.
RendererLightmap* slotOf(const Renderable& renderer) {
    for (const auto& c : renderer.object().components())
        if (auto* slot = dynamic_cast<RendererLightmap*>(c.get()))
            if (!slot->destroyed() && slot->renderer.get() == &renderer) return slot;
    return nullptr;
}

}  // namespace

std::unique_ptr<Component> RendererLightmap::clone() const {
    auto copy = std::make_unique<RendererLightmap>();
    copy->renderer = renderer;
    copy->lightmapIndex = lightmapIndex;
    copy->lightmapOffsetScale = lightmapOffsetScale;
    return copy;
}

const RendererLightmap* lightmapOf(const Renderable& renderer) {
    return slotOf(renderer);
}

RendererInfo& PrefabLightmapData::entry(std::size_t i) {
    // Growing the list can move its entries, so a returned reference must not be kept across a
    // call with a higher index.
    if (rendererList.size() <= i) rendererList.resize(i + 1);
    return rendererList[i];
}

void PrefabLightmapData::LoadLightmap() {
    if (rendererList.empty()) {
        GameLog::Info(fmt::format("{0} 的 光照信息为空", object().name()));
        return;
    }
    std::vector<Renderable*> renderers;
    object().getComponentsInChildren(renderers, true);
    // The shorter list decides: with 5 renderers and 3 entries, the last 2 renderers get nothing.
    const std::size_t count = std::min(renderers.size(), rendererList.size());
    for (std::size_t i = 0; i < count; ++i) {
        const RendererInfo& info = rendererList[i];
        // The stored renderer only tells whether the entry counts; the target is the renderer at
        // the same index.
        if (!info.renderer) continue;
        Renderable& target = *renderers[i];
        RendererLightmap* slot = slotOf(target);
        if (!slot) {
            slot = &target.object().addComponent<RendererLightmap>();
            slot->renderer = &target;
        }
        slot->lightmapIndex = info.lightmapIndex;
        slot->lightmapOffsetScale = info.lightmapOffsetScale;
    }
}

void PrefabLightmapData::onStart() {
    LoadLightmap();
}

std::unique_ptr<Component> PrefabLightmapData::clone() const {
    auto copy = std::make_unique<PrefabLightmapData>();
    copy->rendererList = rendererList;
    return copy;
}

}  // namespace qv::game
