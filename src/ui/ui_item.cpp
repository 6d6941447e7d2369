/*
 * Creates UI items from templates, or binds an item to an existing object, and offers helpers that
 * show, fade, size, grey and attach such objects. Construction goes from the prefab name through a
 * template cache to a new instance under a parent; the item then keeps the object's id and looks
 * the object up in the world when asked. The cache belongs to the game context and is shared by
 * all items in it. Routines started by an item run on the UI root.
 */
#include "ui/ui_item.h"

#include <string>
#include <unordered_map>

#include "core/game_context.h"
#include "core/game_log.h"
#include "data/constant_data.h"
#include "platform/anim/tweens.h"
#include "platform/base/log.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "resources/sprite_manager.h"
#include "ui/ui_control.h"
#include "ui/ui_item_ops.h"
#include "ui/ui_root.h"
#include "ui/ui_templates.h"

namespace qv::game {

namespace item_ops {

void show(Object& self) {
    self.setActive(true);
    auto& group = self.getOrAddComponent<CanvasGroup>();
    // A finished fade or an earlier hide leaves alpha at 0, so activating the object alone would
    // not make it visible.
    if (group.alpha < 1) group.alpha = 1;
}

void hide(Object& self) {
    self.setActive(false);
    auto& group = self.getOrAddComponent<CanvasGroup>();
    if (group.alpha > 0) group.alpha = 0;
}

// Only the alpha changes: the object stays active at 0, and a caller that wants it switched off
// must do so in the callback.
void fade(Object& self, std::function<void()> callback) {
    // The tween runs on after this call, so it holds a Ref and tests it in case the group is gone.
    Ref<CanvasGroup> group(&self.getOrAddComponent<CanvasGroup>());
    auto tween = self.world().service<Tweens>().to([group] { return group ? group->alpha : 0.0f; },
                                                   [group](float v) {
                                                       if (group) group->alpha = v;
                                                   },
                                                   0.0f, ConstantData::UI_Fade_Time);
    tween.setTarget(self);
    if (callback) tween.onComplete(std::move(callback));
}

void setSize(Object& self, glm::vec2 size, bool layoutElement) {
    if (auto* rect = RectTransform::find(&self)) {
        rect->setSizeWithCurrentAnchors(Axis::Horizontal, size.x);
        rect->setSizeWithCurrentAnchors(Axis::Vertical, size.y);
    }
    // The preferred size asks a parent layout for the same size. Without the flag, an existing
    // layout element keeps its old values.
    if (layoutElement) {
        auto& element = self.getOrAddComponent<LayoutElement>();
        element.setPreferredWidth(size.x);
        element.setPreferredHeight(size.y);
    }
}

// The grey look: images take the sprite manager's grey material, texts a
// grey tint; both become opaque. Off, images go back to the default material.
void setGray(Object* target, bool gray) {
    if (!target) return;
    static const Color kGreyTint{0.55f, 0.55f, 0.58f, 1};
    // Stays null when grey is off, and then the loop below resets the materials. Without a sprite
    // manager the images are reset too, while texts still get the grey tint.
    SpriteManager* sprites = gray ? SpriteManager::Instance() : nullptr;
    std::vector<Image*> images;
    target->getComponentsInChildren(images, true);
    for (Image* image : images) {
        if (sprites)
            sprites->SetGray(*image);
        else
            image->material = nullptr;
        image->color.a = 1;
        image->setVerticesDirty();
    }
    std::vector<Text*> texts;
    target->getComponentsInChildren(texts, true);
    for (Text* text : texts) {
        text->tint = gray ? kGreyTint : Color::white();
        text->color.a = 1;
        text->setVerticesDirty();
    }
}

Object* mainCanvasObject() {
    UIRoot* root = UIRoot::Instance();
    return root ? root->RootLayer(ECanvasLayer::Main) : nullptr;
}

// Moves the object only when needed. Without a Parent, an object that already has one stays there,
// and a loose one goes under the main canvas. With a Parent, an object anywhere below it stays in
// place, so deeper nesting survives. An empty name keeps the present one.
void attach(Object& self, Object* Parent, std::string_view name) {
    if (!Parent) {
        if (!self.parent())
            if (Object* main = mainCanvasObject()) self.setParent(main, true);
    } else if (&self != Parent && !self.isDescendantOf(*Parent)) {
        self.setParent(Parent, true);
    }
    if (!name.empty()) self.setName(std::string(name));
}

void destroy(Object& self, std::string_view prefabName) {
    // Logged first, while the object's name can still be read.
    GameLog::Info("Destroy {0}: {1}.", std::string(prefabName), self.name());
    self.world().destroy(self);
}

namespace {

// "the UIFps item under 'UIRoot/Guide'": who asks for an item's template.
std::string itemAsker(const std::string& name, const Object* parent) {
    std::string asker = "the " + name + " item";
    if (!parent) return asker;
    std::string path = parent->name();
    for (const Object* up = parent->parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return asker + " under '" + path + "'";
}

}  // namespace

// A failed load is not stored, so the next request tries again. The parent serves only to describe
// who asks; it has no part in the cache key, so one template serves all parents.
std::shared_ptr<const Template> cachedTemplate(TemplateCache& cache, const std::string& name,
                                               const Object* parent) {
    if (auto it = cache.find(name); it != cache.end() && it->second) return it->second;
    auto prefab = loadUiTemplateFor(name, itemAsker(name, parent));
    if (!prefab) {
        log::error("Can not load prefab: {}", name);
        return nullptr;
    }
    cache[name] = prefab;
    return prefab;
}

// "Items/Row" gives "Row"; a name without a slash comes back whole. The result is a view into the
// argument and must not outlive it.
std::string_view baseName(std::string_view templateName) {
    auto slash = templateName.rfind('/');
    return slash == std::string_view::npos ? templateName : templateName.substr(slash + 1);
}

}  // namespace item_ops

namespace {

struct ItemStatics {
    item_ops::TemplateCache ItemPrefab;
};

ItemStatics& itemStatics() {
    return GameContext::current().statics<ItemStatics>(typeid(ItemStatics));
}

}  // namespace

UIItem::~UIItem() = default;

// Initialize runs even if no object could be made, so it has to cope with SelfObject() being null.
void UIItem::Construct(Object* Parent, std::string_view name) {
    CreateItem(Parent, name);
    Initialize();
}

void UIItem::ConstructOn(Object* in_self, Object* Parent, std::string_view name) {
    SetObject(in_self, Parent, name);
    Initialize();
}

std::shared_ptr<const Template> UIItem::PrefabInstance() {
    return item_ops::cachedTemplate(itemStatics().ItemPrefab, PrefabName());
}

void UIItem::DestroyPrefabInstance() {
    // The next request loads the template again; anyone still holding the shared pointer keeps the
    // old one alive.
    itemStatics().ItemPrefab.erase(PrefabName());
}

void UIItem::DestroyAllPrefabInstance() {
    itemStatics().ItemPrefab.clear();
}

Object* UIItem::SelfObject() const {
    // An item without an id, or one asked when no game context exists, has no object.
    if (!self || !GameContext::exists()) return nullptr;
    return GameContext::current().world().get(self);
}

Object* UIItem::CreateItem(Object* Parent, std::string_view name) {
    // The parent is settled before the template is requested, so that a warning can name the place
    // where the item was wanted.
    if (!Parent) Parent = item_ops::mainCanvasObject();
    auto prefab = item_ops::cachedTemplate(itemStatics().ItemPrefab, PrefabName(), Parent);
    if (!prefab) return nullptr;
    Object* made = instantiateUi(*prefab, Parent);
    if (!made) return nullptr;
    // With no name given, a template called "Items/Row" yields an object called "Row".
    made->setName(name.empty() ? std::string(item_ops::baseName(prefab->name()))
                               : std::string(name));
    // Set only on success; each earlier return leaves the previous id in place.
    self = made->id();
    return made;
}

void UIItem::SetObject(Object* in_self, Object* Parent, std::string_view name) {
    // Parent and name are ignored in this case and the id stays as it was; ConstructOn still goes
    // on to Initialize.
    if (!in_self) {
        log::warn("'In_self' is null, no SelfObject will be set for {}", PrefabName());
        return;
    }
    self = in_self->id();
    item_ops::attach(*in_self, Parent, name);
}

RoutineHandle UIItem::StartCoroutine(Routine routine) {
    UIRoot* root = UIRoot::Instance();
    // Without an active UI root the routine is not started, and the caller gets an empty handle.
    if (!root || !root->isActiveAndEnabled()) return {};
    return root->world().service<Routines>().start(*root, std::move(routine), lifetime_);
}

}  // namespace qv::game
