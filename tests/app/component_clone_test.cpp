// Every registered component keeps every registered value field through
// clone(), which copies a live object (pooled objects, list cells): each field
// is moved off its default, the component cloned, and each field compared.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/register_components.h"
#include "platform/scene/component_registry.h"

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

}  // namespace
}  // namespace qv
