#pragma once
// Float properties that animation clips may drive by name, such as
// "CanvasGroup.alpha" or "Image.fillAmount". Each library registers the
// properties of its own components once at start-up; a binding finds its
// component on the object it is given each time, so nothing dangles.
//
//   PropertyBindings::define("CanvasGroup.alpha",
//       [](Object& o, float& v) { auto* g = o.getComponent<CanvasGroup>(); if (g) v = g->alpha;
//       return g != nullptr; },
//       [](Object& o, float v) { auto* g = o.getComponent<CanvasGroup>(); if (g) g->alpha = v;
//       return g != nullptr; });

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Object;

struct FloatProperty {
    std::string name;
    // Both return false when the object lacks the component.
    std::function<bool(Object&, float&)> get;
    std::function<bool(Object&, float)> set;
};

class PropertyBindings {
  public:
    // Registering a name again replaces it.
    static void define(std::string name, std::function<bool(Object&, float&)> get,
                       std::function<bool(Object&, float)> set);
    // Stable for the life of the process.
    static const FloatProperty* find(std::string_view name);
    static std::vector<std::string> names();
};

}  // namespace qv
