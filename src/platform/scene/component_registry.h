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
#include <type_traits>
#include <typeindex>
#include <typeinfo>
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
    // function and for references.
    std::function<bool(Component&)> vary;
    std::function<bool(const Component&, const Component&)> same;
    // Reference fields: the object the field points at now (none when it is
    // empty), which a copy of a live object reads to point its own field at
    // the counterpart (see instantiateCopy); and what that object must carry
    // for the field to take it (empty: any object will do).
    std::function<Object*(const Component&)> target;
    std::function<bool(const Component&)> takes;
    // For checks: makes a component of the kind the field takes, when that
    // kind can be made alone (empty for an abstract kind or any object).
    std::function<std::unique_ptr<Component>()> makeTarget;
    bool isReference() const { return static_cast<bool>(resolve); }
};

// The object a reference field holds, for FieldInfo::target.
template <class C>
Object* referencedObject(const Ref<C>& ref) {
    C* held = ref.get();
    return held ? &held->object() : nullptr;
}
Object* referencedObject(const Component& owner, ObjectId id);

// Whether a component is a C, for FieldInfo::takes.
template <class C>
bool isComponentOf(const Component& c) {
    return dynamic_cast<const C*>(&c) != nullptr;
}

// A method templates may call by name (a button's click wired in a file),
// with an optional text argument.
struct ActionInfo {
    std::string name;
    std::function<void(Component&, std::string_view)> call;
};

struct ComponentType {
    std::string name;
    std::type_index cppType{typeid(void)};  // the class itself, for typeOf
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
    // The registered type of a live component: its own class, not a base.
    static const ComponentType* typeOf(const Component& component);
    static std::vector<std::string> names();

  private:
    static ComponentType& add(std::string name, std::type_index cppType,
                              std::function<std::unique_ptr<Component>()> make);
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
        type_->fields.back().target = [member](const Component& c) {
            return referencedObject(c, static_cast<const T&>(c).*member);
        };
        return *this;
    }
    // Component reference: the first component of type C on the target object.
    template <class C>
    Builder& reference(std::string name, Ref<C> T::*member) {
        type_->fields.push_back({std::move(name), {}, [member](Component& c, Object* target) {
                                     static_cast<T&>(c).*member =
                                         target ? target->getComponent<C>() : nullptr;
                                 }});
        type_->fields.back().target = [member](const Component& c) {
            return referencedObject(static_cast<const T&>(c).*member);
        };
        type_->fields.back().takes = &isComponentOf<C>;
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
            type_->fields.back().makeTarget = [] { return std::make_unique<C>(); };
        return *this;
    }
    // A reference kept through functions (a slot of an array, a member that
    // registers itself): `resolver` points it at an object, `reader` tells
    // where it points now, `takes` what its object must carry (empty: any).
    Builder& reference(std::string name, std::function<void(T&, Object*)> resolver,
                       std::function<Object*(const T&)> reader,
                       bool (*takes)(const Component&) = nullptr) {
        type_->fields.push_back(
            {std::move(name), {}, [resolver = std::move(resolver)](Component& c, Object* target) {
                 resolver(static_cast<T&>(c), target);
             }});
        type_->fields.back().target = [reader = std::move(reader)](const Component& c) {
            return reader(static_cast<const T&>(c));
        };
        if (takes) type_->fields.back().takes = takes;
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
    ComponentType& type =
        add(std::move(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
    type.findOn = [](Object& o) -> Component* { return o.getComponent<T>(); };
    return Builder<T>(type);
}

}  // namespace qv
