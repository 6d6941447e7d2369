#pragma once
// What UIItem and UIMonoItem do alike to their object: show, hide, fade,
// size and the grey look.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/vec2.hpp>

namespace qv {
class Object;
class Template;
}  // namespace qv

namespace qv::game::item_ops {

// Activates the object and brings its group alpha up to 1.
void show(Object& self);
// Deactivates the object and takes its group alpha down to 0.
void hide(Object& self);
// Tweens the group alpha to 0 over the UI fade time; the object stays active.
void fade(Object& self, std::function<void()> callback);
// Sets the rectangle's size and, when asked, the layout element's preferred size.
void setSize(Object& self, glm::vec2 size, bool layoutElement);
void setGray(Object* target, bool gray);
// Puts an item's object in place: under Parent when it is not already inside
// it, under the Main canvas when it has no parent at all; renamed when a name
// is given.
void attach(Object& self, Object* Parent, std::string_view name);
// Logs and destroys an item's object (at the frame's end).
void destroy(Object& self, std::string_view prefabName);
// The object of the UI root's Main canvas (the parent of items made without one).
Object* mainCanvasObject();
// Item templates by name, each loaded once.
using TemplateCache = std::unordered_map<std::string, std::shared_ptr<const Template>>;
// The cached template of that name, loaded when missing (none, logged, when
// there is no such template; a miss is not remembered). The warnings name the
// item and the parent it was to be made under, when there is one.
std::shared_ptr<const Template> cachedTemplate(TemplateCache& cache, const std::string& name,
                                               const Object* parent = nullptr);
// The last part of a template's name: "UIMask" for "ui/UIMask".
std::string_view baseName(std::string_view templateName);

}  // namespace qv::game::item_ops
