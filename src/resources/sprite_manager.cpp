/*
 * Answers sprite names from one manager per game, made from a template on first use. onCreate
 * prepares the grey material and has ResetSpriteKey build the lookups, a list of atlases and a map
 * of group sprites, which find reads for each request. The static calls go through Instance and
 * give none when the template yields no manager. Grey materials are copies of one prototype,
 * shared by the images of a texture.
 */
#include "resources/sprite_manager.h"

#include <filesystem>

#include "core/game_context.h"
#include "core/missing_lookup.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/canvas/image.h"
#include "platform/canvas/sprite.h"
#include "platform/canvas/sprite_atlas.h"
#include "platform/canvas/ui_sprites.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "resources/ui_template.h"

namespace qv::game {
namespace {

// Held by the game context and not as a global, so the instance belongs to one running game.
struct SpriteManagerStatics {
    std::mutex syncRoot;  // guards the making of the instance
    Ref<SpriteManager> mInstance;
};

SpriteManagerStatics& managerStatics() {
    return GameContext::current().statics<SpriteManagerStatics>(typeid(SpriteManagerStatics));
}

// Lower-cased name to the name as the atlas spells it.
using CaselessIndex = std::unordered_map<std::string, std::string>;

CaselessIndex indexOf(const std::vector<std::string>& names) {
    CaselessIndex index;
    // emplace keeps the first spelling: if "Icon" is listed before "icon", the key "icon" leads to
    // "Icon".
    for (const auto& n : names) index.emplace(toLowerAscii(n), n);
    return index;
}

// The package's sprite names, as the build writes them under "sprites".
std::vector<std::string> packageSpriteNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // With an error code, a folder that cannot be opened gives an empty range and so no names,
    // where the constructor would otherwise throw.
    std::error_code ec;
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            names.push_back(std::filesystem::relative(entry.path(), folder)
                                .replace_extension()
                                .generic_string());
    return names;
}

}  // namespace

struct SpriteManager::Lookup {
    // find asks through atlas, while held just keeps that atlas alive as long as the lookup. Both
    // are null for the world's UI sprites.
    struct Atlas {
        const SpriteAtlas* atlas = nullptr;  // none: the world's UI sprites
        std::shared_ptr<const SpriteAtlas> held;
        CaselessIndex index;
    };
    std::vector<Atlas> SpriteAtlasList;
    std::unordered_map<std::string, SpritePtr> SpritesMap;  // lower-cased names
};

void SpriteGroup::LoadFiles() {
    if (loaded_) return;
    loaded_ = true;
    auto root =
        GameContext::exists() ? GameContext::current().contentRoot() : std::filesystem::path();
    for (const auto& file : files) {
        std::shared_ptr<Sprite> sprite = loadSprite((root / file).string());
        if (!sprite) warnMissing(LookupKind::Sprite, file, "sprite group '" + GroupName + "'");
        // A null is entered too, so the sprites keep the order of files and ResetSpriteKey can
        // report the position of the empty one.
        Sprites.push_back(sprite);
    }
}

std::unique_ptr<Component> SpriteGroup::clone() const {
    auto c = std::make_unique<SpriteGroup>(GroupName);
    c->Sprites = Sprites;
    c->files = files;
    return c;
}

SpriteManager* SpriteManager::Instance() {
    auto& s = managerStatics();
    if (s.mInstance) return s.mInstance.get();
    // The lock is held while the template is instantiated and std::mutex is not recursive, so
    // nothing that runs during the instantiation may call Instance, directly or through GetSprite.
    // If no manager results, mInstance stays empty and the next call tries again.
    std::lock_guard lock(s.syncRoot);
    if (!s.mInstance) {
        Object* made = nullptr;
        if (auto prefab = loadUiTemplate("SpriteManager"))
            made = prefab->instantiate(GameContext::current().world());
        SpriteManager* manager = made ? made->getComponent<SpriteManager>() : nullptr;
        if (!manager) log::error("Can not get a instance of SpriteManager from prefab.");
        s.mInstance = manager;
    }
    return s.mInstance.get();
}

SpritePtr SpriteManager::GetSprite(std::string_view name, std::source_location where) {
    SpriteManager* manager = Instance();
    if (!manager) return nullptr;
    if (name.empty()) return manager->mDefaultSprite;
    if (auto found = manager->find(name)) return found;
    warnMissing(LookupKind::Sprite, name, askerOf(where));
    return manager->mDefaultSprite;
}

SpritePtr SpriteManager::TryGetSprite(std::string_view name) {
    SpriteManager* manager = Instance();
    return manager && !name.empty() ? manager->find(name) : nullptr;
}

SpritePtr SpriteManager::GetDefaultSprite() {
    SpriteManager* manager = Instance();
    return manager ? manager->mDefaultSprite : nullptr;
}

SpritePtr SpriteManager::find(std::string_view name) const {
    if (!lookup_) return nullptr;
    std::string lower = toLowerAscii(name);
    // Each atlas is asked for the exact spelling and then for its own spelling of the lower-cased
    // name: with "ui/Play" in the atlas, "UI/play" is looked up as "ui/play" and asked again as
    // "ui/Play". An earlier atlas thus wins with a match that ignores case over an exact match in
    // a later one.
    for (const auto& entry : lookup_->SpriteAtlasList) {
        auto ask = [&](std::string_view n) -> SpritePtr {
            if (entry.atlas) return entry.atlas->find(n);
            return world().service<UiSprites>().find(n);
        };
        if (auto s = ask(name)) return s;
        if (auto it = entry.index.find(lower); it != entry.index.end())
            if (auto s = ask(it->second)) return s;
    }
    if (auto it = lookup_->SpritesMap.find(lower); it != lookup_->SpritesMap.end())
        return it->second;
    return nullptr;
}

void SpriteManager::ResetSpriteKey() {
    auto lookup = std::make_shared<Lookup>();

    std::vector<std::shared_ptr<SpriteGroup>> groups;
    std::vector<SpriteGroup*> children;
    for (Object* child : object().children()) {
        if (auto* g = child->getComponent<SpriteGroup>()) children.push_back(g);
    }
    // Groups on children belong to their objects: hold them without owning.
    for (SpriteGroup* g : children) groups.emplace_back(std::shared_ptr<SpriteGroup>(), g);
    groups.insert(groups.end(), spriteValues.begin(), spriteValues.end());
    // i counts the child groups first: with two of them, i = 2 in the log below is
    // spriteValues[0].
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i]) continue;
        groups[i]->LoadFiles();
        const auto& sprites = groups[i]->Sprites;
        for (std::size_t j = 0; j < sprites.size(); ++j) {
            if (!sprites[j]) {
                log::error("Empty sprite, i {}, j {}", i, j);
                continue;
            }
            // The first group and position win a name.
            lookup->SpritesMap.emplace(toLowerAscii(sprites[j]->name), sprites[j]);
        }
    }

    if (worldSprites && GameContext::exists())
        lookup->SpriteAtlasList.push_back(
            {nullptr, nullptr,
             indexOf(packageSpriteNames(GameContext::current().contentRoot() / "sprites"))});
    for (const auto& atlas : spriteAtlas)
        if (atlas) lookup->SpriteAtlasList.push_back({atlas.get(), atlas, indexOf(atlas->names())});
    // The finished lookup replaces the old one in a single step, and has to do so before the
    // default sprite is sought, because find reads lookup_.
    lookup_ = std::move(lookup);

    // A default sprite already set is kept, also when the lookups are rebuilt. If the name is not
    // found, the default stays none and GetSprite can return none.
    if (!defaultSpriteName.empty() && !mDefaultSprite) mDefaultSprite = find(defaultSpriteName);
}

std::shared_ptr<Material> SpriteManager::GreyMaterialFor(const std::shared_ptr<Texture>& texture) {
    // Each texture gets its copy of the prototype on first request and the same copy afterwards,
    // so setting a texture never alters the material of another. The prototype must exist by then,
    // which onCreate sees to.
    auto& slot = greyByTexture_[texture.get()];
    if (!slot) {
        slot = std::make_shared<Material>(*DeSaturatMat_);
        slot->setMainTexture(texture);
    }
    return slot;
}

void SpriteManager::SetGray(Image& in_Image) {
    in_Image.material = GreyMaterialFor(in_Image.mainTexture());
    in_Image.color.a = 1;
}

void SpriteManager::onCreate() {
    object().setKeepAcrossLoads(true);
    // The platform's UI shader multiplies: the grey look is a dimmed, cool tint.
    DeSaturatMat_ = std::make_shared<Material>("ui");
    DeSaturatMat_->name = "ui_grey";
    DeSaturatMat_->blend = BlendMode::Alpha;
    DeSaturatMat_->cull = CullMode::Off;
    DeSaturatMat_->depthWrite = false;
    DeSaturatMat_->depthTest = false;
    DeSaturatMat_->renderQueue = 3000;
    // White (1, 1, 1) turns into (0.55, 0.55, 0.6), while pure red turns into (0.55, 0, 0):
    // colours darken but keep their hue.
    DeSaturatMat_->setColor(Color(0.55f, 0.55f, 0.6f, 1));
    ResetSpriteKey();
}

void SpriteManager::onDestroy() {
    if (!GameContext::exists()) return;
    auto& s = managerStatics();
    // Only the registered manager clears the entry, so destroying another one leaves it in place.
    // Once cleared, the next call of Instance makes a new manager. The check above is needed
    // because the statics are reached through the game context.
    if (s.mInstance.get() == this) s.mInstance = Ref<SpriteManager>();
}

}  // namespace qv::game
