#include "ui/widgets/link_button.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/rect_transform.h"
#include "platform/scene/world.h"

namespace qv::game {

int LinkButton::underscoreCount(float textWidth, float underscoreWidth) {
    if (underscoreWidth <= 0) return 1;
    // Rounded to the nearest whole number, halves to the even one.
    int n = static_cast<int>(std::nearbyint(textWidth / underscoreWidth));
    return n > 0 ? n + 1 : 1;
}

void LinkButton::CreateLink(Text* text, const std::function<void()>& /*onClickBtn*/) {
    if (!text) return;
    // The underline is a copy of the text's look only. A whole copy of the
    // object would take this component along, whose copy would underline the
    // underline at its own first frame, and so on; it would take the text's
    // language key too, which writes the label over the underscores at the
    // next language load.
    Object& source = text->object();
    Object& copy = source.world().create("Underline", &source);
    copy.setLayer(source.layer());
    RectTransform& rt = RectTransform::of(copy);
    rt.setAnchors({0, 0}, {1, 1});
    rt.setOffsetMin({0, 0});
    rt.setOffsetMax({0, 0});
    rt.setAnchoredPosition({0, -15});
    auto* line = dynamic_cast<Text*>(&copy.addComponent(text->clone()));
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
