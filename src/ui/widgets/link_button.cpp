#include "ui/widgets/link_button.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/rect_transform.h"
#include "platform/scene/template_instantiate.h"

namespace qv::game {

int LinkButton::underscoreCount(float textWidth, float underscoreWidth) {
    if (underscoreWidth <= 0) return 1;
    // Rounded to the nearest whole number, halves to the even one.
    int n = static_cast<int>(std::nearbyint(textWidth / underscoreWidth));
    return n > 0 ? n + 1 : 1;
}

void LinkButton::CreateLink(Text* text, const std::function<void()>& /*onClickBtn*/) {
    if (!text) return;
    Object* copy = instantiateCopy(text->object(), &text->object());
    if (!copy) return;
    copy->setName("Underline");
    for (Object* child : std::vector<Object*>(copy->children())) copy->world().destroy(*child);
    copy->transform().setLocalScale(glm::vec3(1));
    RectTransform& rt = RectTransform::of(*copy);
    rt.setAnchoredPosition3D(glm::vec3(0));
    rt.setAnchors({0, 0}, {1, 1});
    rt.setOffsetMin({0, 0});
    rt.setOffsetMax({0, 0});
    rt.setAnchoredPosition({0, -15});
    Text* line = copy->getComponent<Text>();
    if (!line) return;
    line->text.assign(1, '_');
    int count = underscoreCount(text->preferredWidth(), line->preferredWidth());
    line->text.assign(static_cast<std::size_t>(std::max(1, count)), '_');
}

void LinkButton::onStart() {
    CreateLink(linkText.get(), {});
}

std::unique_ptr<Component> LinkButton::clone() const {
    auto c = std::make_unique<LinkButton>();
    c->linkText = linkText;
    return c;
}

}  // namespace qv::game
