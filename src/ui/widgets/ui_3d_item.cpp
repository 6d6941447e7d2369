/*
 * The item works through the UI3DHelper found below its own object: SetObject hangs the model
 * under the helper's objPos, where its camera sees it, and clicks are taken by the raw image that
 * shows the result. Only the model's id is kept, and OnClose uses it to hand the model to the
 * pool.
 */
#include "ui/widgets/ui_3d_item.h"

#include "core/game_context.h"
#include "core/util.h"
#include "platform/canvas/raw_image.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"
#include "ui/event_trigger_listener.h"
#include "ui/widgets/ui_3d_helper.h"

namespace qv::game {

bool UI3DItem::Initialize() {
    defaultSize = kDefaultSize;
    bInitialized = true;
    return true;
}

Object* UI3DItem::shown() const {
    Object* self = SelfObject();
    return self ? self->world().get(mObj) : nullptr;
}

void UI3DItem::SetObject(Object* obj, float size) {
    Object* self = SelfObject();
    if (!self || !obj) return;
    auto* helper = self->getComponentInChildren<UI3DHelper>(true);
    if (!helper) return;
    // Set only once a helper is found, so a call that returns early leaves the object shown before
    // as it is.
    mObj = obj->id();
    if (Object* pos = self->world().get(helper->objPos)) obj->setParent(pos, false);
    obj->transform().setLocalPosition(glm::vec3(0));
    Util::ChangeChildrenLayer(*obj, kUiLayerOfModels);
    obj->transform().setLocalScale(glm::vec3(defaultSize));
    // The model keeps the scale defaultSize and the image does the sizing: size 60 over 30 scales
    // it by 2.
    if (RawImage* image = helper->mRawImage.get())
        image->object().transform().setLocalScale(glm::vec3(size / defaultSize));
}

void UI3DItem::AddClickListener(std::function<void()> action) {
    Object* self = SelfObject();
    if (!self) return;
    auto* helper = self->getComponentInChildren<UI3DHelper>(true);
    RawImage* image = helper ? helper->mRawImage.get() : nullptr;
    if (!image) return;
    image->raycastTarget = true;
    // Replaces the click handler set before.
    EventTriggerListener::Get(image->object()).onPointerClick =
        [action = std::move(action)](PointerEventData&) {
            if (action) action();
        };
}

bool UI3DItem::OnClose() {
    if (Object* obj = shown()) obj->world().service<ObjectPool>().recycle(*obj);
    return true;
}

}  // namespace qv::game
