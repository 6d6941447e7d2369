#include "ui/layout/test_size.h"

#include "core/game_log.h"
#include "platform/scene/object.h"

namespace qv::game {

void TestSize::onCreate() {
    refRect = RectTransform::find(&object());
}

void TestSize::LogHeight() const {
    if (RectTransform* r = refRect.get()) GameLog::Info("{}", r->rect().size.y);
}

std::unique_ptr<Component> TestSize::clone() const {
    return std::make_unique<TestSize>();
}

}  // namespace qv::game
