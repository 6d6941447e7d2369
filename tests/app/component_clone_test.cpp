// Every registered component keeps every registered field through a copy of
// a live object (pooled objects, list cells): each value field is moved off
// its default, the component cloned, and each field compared; each reference
// field is pointed at an object inside the copied object and then at one
// outside it, the object copied, and the copy's field must point at the
// counterpart inside, or at the same object outside.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/register_components.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object.h"
#include "platform/scene/template_instantiate.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

TEST(ComponentClone, KeepsEveryRegisteredField) {
    registerAllComponents();
    std::vector<std::string> dropped;
    int compared = 0;
    for (const std::string& name : ComponentRegistry::names()) {
        const ComponentType* type = ComponentRegistry::find(name);
        std::unique_ptr<Component> original = type->make();
        std::vector<const FieldInfo*> moved;
        for (const FieldInfo& field : type->fields)
            if (field.vary && field.same && field.vary(*original)) moved.push_back(&field);
        std::unique_ptr<Component> copy = original->clone();
        if (!copy) continue;  // not clonable: the copy leaves it out with a warning
        for (const FieldInfo* field : moved) {
            ++compared;
            if (!field->same(*original, *copy)) dropped.push_back(name + "." + field->name);
        }
    }
    EXPECT_TRUE(dropped.empty()) << "clone() drops " << fmt::format("{}", fmt::join(dropped, ", "));
    // The check reaches the fields at all (a broken vary or same would leave
    // nothing compared and pass).
    EXPECT_GT(compared, 200);
}

// One made component of each registered type, to find one that a field of an
// abstract kind takes.
struct Samples {
    Samples() {
        for (const std::string& name : ComponentRegistry::names()) {
            const ComponentType* type = ComponentRegistry::find(name);
            made.emplace_back(type, type->make());
        }
    }
    // The first registered type a reference field takes (any object: none).
    const ComponentType* carrierFor(const FieldInfo& field) const {
        for (const auto& [type, sample] : made)
            if (sample && field.takes(*sample)) return type;
        return nullptr;
    }
    std::vector<std::pair<const ComponentType*, std::unique_ptr<Component>>> made;
};

// A reference field pointed at its target. `copied` is false when what the
// target carries cannot be cloned: a copy leaves it out (with a warning), so
// the copy's field has nothing inside to point at.
struct Pointed {
    const FieldInfo* field;
    Object* target;
    bool copied;
};

// Points every reference field of `original` at a new object under `holder`
// (carrying what the field takes); names in `wrong` each field that cannot be
// set or read back.
std::vector<Pointed> pointEveryReference(World& world, const ComponentType& type,
                                         Component& original, Object& holder,
                                         const Samples& samples, std::vector<std::string>& wrong) {
    std::vector<Pointed> set;
    for (const FieldInfo& field : type.fields) {
        if (!field.isReference()) continue;
        const std::string where = type.name + "." + field.name;
        if (!field.target) {
            wrong.push_back(where + ": its target cannot be read");
            continue;
        }
        Object& target = world.create(field.name, &holder);
        bool copied = true;
        if (field.makeTarget || field.takes) {
            const ComponentType* carrier = field.makeTarget ? nullptr : samples.carrierFor(field);
            if (!field.makeTarget && !carrier) {
                wrong.push_back(where + ": no registered component is what it takes");
                continue;
            }
            Component& carried =
                target.addComponent(field.makeTarget ? field.makeTarget() : carrier->make());
            copied = carried.clone() != nullptr;
        }
        field.resolve(original, &target);
        if (field.target(original) != &target) {
            wrong.push_back(where + ": reads back another target than it was given");
            continue;
        }
        set.push_back({&field, &target, copied});
    }
    return set;
}

TEST(ComponentClone, CarriesEveryRegisteredReference) {
    registerAllComponents();
    World world;
    const Samples samples;
    std::vector<std::string> wrong;
    int compared = 0;
    for (const std::string& name : ComponentRegistry::names()) {
        const ComponentType* type = ComponentRegistry::find(name);
        for (const bool inside : {true, false}) {
            // Inactive objects: no creation callbacks run on what they hold.
            Object& source = world.create(name);
            source.setActive(false);
            Object& elsewhere = world.create(name + " elsewhere");
            elsewhere.setActive(false);
            Component& original = source.addComponent(type->make());
            const auto set = pointEveryReference(world, *type, original,
                                                 inside ? source : elsewhere, samples, wrong);
            Object* copy = set.empty() || !original.clone() ? nullptr : instantiateCopy(source);
            Component* cloned = copy ? type->findOn(*copy) : nullptr;
            for (const auto& [field, target, copied] : set) {
                if (!cloned) break;
                ++compared;
                Object* expected = !inside ? target : copied ? copy->find(target->name()) : nullptr;
                if ((copied && !expected) || field->target(*cloned) != expected)
                    wrong.push_back(fmt::format("{}.{} to an object {} the copy", name, field->name,
                                                inside ? "inside" : "outside"));
            }
            if (copy) world.destroy(*copy);
            world.destroy(source);
            world.destroy(elsewhere);
        }
    }
    EXPECT_TRUE(wrong.empty()) << "copies lose references: "
                               << fmt::format("{}", fmt::join(wrong, ", "));
    // Every field twice (inside and outside): a registry that reads no
    // reference back would compare nothing and pass.
    EXPECT_GT(compared, 200);
}

}  // namespace
}  // namespace qv
