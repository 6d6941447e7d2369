#pragma once
// Small components that the template, scene and pool tests build from files.

#include <string>

#include "platform/base/color.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"

namespace qv::test {

struct Label : Component, PoolRestore {
    std::string text;
    float size = 12;
    Color color;
    bool bold = false;
    int created = 0;
    int restored = 0;
    void onCreate() override { ++created; }
    void restoreFromTemplate() override {
        ++restored;
        color = Color::white();
    }
    std::unique_ptr<Component> clone() const override {
        auto c = std::make_unique<Label>();
        c->text = text;
        c->size = size;
        c->color = color;
        c->bold = bold;
        return c;
    }
};

// Notes, when created, what its references lead to.
struct Link : Component {
    ObjectId target;
    Ref<Label> label;
    std::string seen;
    void onCreate() override {
        Object* t = world().get(target);
        seen = (t ? t->name() : "-") + "|" + (label ? label->text : "-");
    }
};

// A field with a hand-written setter (read from text at every instance).
struct Tally : Component {
    int count = 0;
};

inline void registerTestComponents() {
    ComponentRegistry::define<Label>("Label")
        .field("text", &Label::text)
        .field("size", &Label::size)
        .field("color", &Label::color)
        .field("bold", &Label::bold);
    ComponentRegistry::define<Link>("Link")
        .reference("target", &Link::target)
        .reference("label", &Link::label);
    ComponentRegistry::define<Tally>("Tally").field(
        "count", std::function<bool(Tally&, std::string_view)>([](Tally& t, std::string_view s) {
            t.count = static_cast<int>(s.size());  // the number of marks, "|||" is 3
            return s.find_first_not_of('|') == std::string_view::npos;
        }));
}

}  // namespace qv::test
