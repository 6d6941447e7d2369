#include "level/scenery/eluosifangkuai.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace qv::game {

void eluosifangkuai::onCreate() {
    renderer_ = object().getComponent<MeshRenderer>();
}

void eluosifangkuai::onStart() {
    offset = glm::vec2(0);
}

void eluosifangkuai::onStep() {
    if (!renderer_) return;
    offset += ItemPos * time().deltaTime * speed;
    renderer_->material().setVector("_MainTex_ST", {1, 1, offset.x, offset.y});
}

std::unique_ptr<Component> eluosifangkuai::clone() const {
    auto copy = std::make_unique<eluosifangkuai>();
    copy->speed = speed;
    copy->ItemPos = ItemPos;
    return copy;
}

}  // namespace qv::game
