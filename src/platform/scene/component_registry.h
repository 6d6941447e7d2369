#pragma once
// Explicit field tables: each component type that templates may name registers
// its name, a factory and its fields. Templates then make components by name
// and set fields from text. Registration is explicit (a register function per
// library, called once at start-up), never by static initialisers.
//
// Setters must touch the component's own state only: templates check every
// value once at load time on a component that is not on any object yet.
//
//   ComponentRegistry::define<Image>("Image")
//       .field("color", &Image::color)
//       .enumField("type", &Image::type, {{"Simple", ImageType::Simple}, {"Sliced", ...}})
//       .reference("target", &Image::target);   // an object path inside the template

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/field_parse.h"
#include "platform/scene/field_vary.h"

namespace qv {

class Object;

struct FieldInfo {
    std::string name;
    // Value fields: parse text into the component; false when it cannot be read.
    std::function<bool(Component&, std::string_view)> set;
    // Reference fields: the text is a path to an object of the same template
    // instance ("" the root, "A/B" below the root, "../X" from the owner),
    // resolved once the whole instance exists and before creation callbacks.
    std::function<void(Component&, Object*)> resolve;
    // Value fields that can be read ahead: parses the text once and returns a
    // setter that only copies the value (empty when the text cannot be read).
    // Templates use it so that instantiating does no text work.
    std::function<std::function<void(Component&)>(std::string_view)> bind;
    // Value fields held in a member, for clone checks: moves the member to
    // another value (false when its type cannot be moved), and tells whether
    // two components hold the same value. Empty for fields set through a
    // function and for references: a copy made from a live object would have
    // to point its references into itself, which no copy does yet.
    std::function<bool(Component&)> vary;
    std::function<bool(const Component&, const Component&)> same;
    bool isReference() const { return static_cast<bool>(resolve); }
};

// A method templates may call by name (a button's click wired in a file),
// with an optional text argument.
struct ActionInfo {
    std::string name;
    std::function<void(Component&, std::string_view)> call;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;
    // The first live component of this type on an object, or none.
    std::function<Component*(Object&)> findOn;

    const FieldInfo* field(std::string_view fieldName) const {
        for (const FieldInfo& f : fields)
            if (f.name == fieldName) return &f;
        return nullptr;
    }
    const ActionInfo* action(std::string_view actionName) const {
        for (const ActionInfo& a : actions)
            if (a.name == actionName) return &a;
        return nullptr;
    }
};

class ComponentRegistry {
  public:
    template <class T>
    class Builder;

    template <class T>
    static Builder<T> define(std::string name);
    static const ComponentType* find(std::string_view name);
    static std::vector<std::string> names();

  private:
    static ComponentType& add(std::string name, std::function<std::unique_ptr<Component>()> make);
};

template <class T>
class ComponentRegistry::Builder {
  public:
    explicit Builder(ComponentType& type) : type_(&type) {}

    template <class M>
    Builder& field(std::string name, M T::*member) {
        type_->fields.push_back(
            {std::move(name),
             [member](Component& c, std::string_view text) {
                 return parseField(text, static_cast<T&>(c).*member);
             },
             {},
             [member](std::string_view text) -> std::function<void(Component&)> {
                 M value{};
                 if (!parseField(text, value)) return {};
                 return [member, value](Component& c) { static_cast<T&>(c).*member = value; };
             }});
        type_->fields.back().vary = [member](Component& c) {
            return varyField(static_cast<T&>(c).*member);
        };
        compareMember(member);
        return *this;
    }
    Builder& field(std::string name, std::function<bool(T&, std::string_view)> setter) {
        type_->fields.push_back({std::move(name),
                                 [setter = std::move(setter)](Component& c, std::string_view text) {
                                     return setter(static_cast<T&>(c), text);
                                 },
                                 {}});
        return *this;
    }
    template <class E>
    Builder& enumField(std::string name, E T::*member,
                       std::vector<std::pair<std::string, E>> values) {
        type_->fields.push_back(
            {std::move(name),
             [member, values](Component& c, std::string_view text) {
                 for (auto& [label, value] : values)
                     if (label == text) {
                         static_cast<T&>(c).*member = value;
                         return true;
                     }
                 return false;
             },
             {},
             [member, values](std::string_view text) -> std::function<void(Component&)> {
                 for (auto& [label, value] : values)
                     if (label == text)
                         return
                             [member, v = value](Component& c) { static_cast<T&>(c).*member = v; };
                 return {};
             }});
        type_->fields.back().vary = [member, values](Component& c) {
            E& held = static_cast<T&>(c).*member;
            for (auto& entry : values)
                if (entry.second != held) {
                    held = entry.second;
                    return true;
                }
            return false;
        };
        compareMember(member);
        return *this;
    }
    // Object reference held as an id.
    Builder& reference(std::string name, ObjectId T::*member) {
        type_->fields.push_back({std::move(name), {}, [member](Component& c, Object* target) {
                                     static_cast<T&>(c).*member =
                                         target ? target->id() : ObjectId{};
                                 }});
        return *this;
    }
    // Component reference: the first component of type C on the target object.
    template <class C>
    Builder& reference(std::string name, Ref<C> T::*member) {
        type_->fields.push_back({std::move(name), {}, [member](Component& c, Object* target) {
                                     static_cast<T&>(c).*member =
                                         target ? target->getComponent<C>() : nullptr;
                                 }});
        return *this;
    }
    Builder& reference(std::string name, std::function<void(T&, Object*)> resolver) {
        type_->fields.push_back(
            {std::move(name), {}, [resolver = std::move(resolver)](Component& c, Object* target) {
                 resolver(static_cast<T&>(c), target);
             }});
        return *this;
    }

    // Methods callable by name from templates.
    Builder& action(std::string name, void (T::*method)()) {
        type_->actions.push_back({std::move(name), [method](Component& c, std::string_view) {
                                      (static_cast<T&>(c).*method)();
                                  }});
        return *this;
    }
    Builder& action(std::string name, std::function<void(T&, std::string_view)> fn) {
        type_->actions.push_back(
            {std::move(name), [fn = std::move(fn)](Component& c, std::string_view arg) {
                 fn(static_cast<T&>(c), arg);
             }});
        return *this;
    }
    Builder& action(std::string name, void (T::*method)(std::string_view)) {
        type_->actions.push_back({std::move(name), [method](Component& c, std::string_view arg) {
                                      (static_cast<T&>(c).*method)(arg);
                                  }});
        return *this;
    }

  private:
    template <class M>
    void compareMember(M T::*member) {
        if constexpr (std::equality_comparable<M>)
            type_->fields.back().same = [member](const Component& a, const Component& b) {
                return static_cast<const T&>(a).*member == static_cast<const T&>(b).*member;
            };
    }
    ComponentType* type_;
};

template <class T>
ComponentRegistry::Builder<T> ComponentRegistry::define(std::string name) {
    ComponentType& type = add(std::move(name), [] { return std::make_unique<T>(); });
    type.findOn = [](Object& o) -> Component* { return o.getComponent<T>(); };
    return Builder<T>(type);
}

}  // namespace qv
