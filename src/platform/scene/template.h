#pragma once
// A template compiled from its XML file: a flat, pre-ordered list of object
// nodes whose component fields are read once, at load, into setters that only
// copy values. Includes are expanded and overrides applied at load, so making
// an instance does no text work and cannot fail.

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class Component;
class Object;
class World;
struct ComponentType;

struct TemplateField {
    std::string name;
    std::string text;  // as written; for a reference, the path
    std::string file;  // where it was written (an override's file, say)
    int line = 0;
    int target = -1;  // reference fields: the node index the path names
    int base = -1;    // while loading: the node plain paths start from
    bool reference = false;
};

struct TemplateComponent {
    const ComponentType* type = nullptr;
    std::string typeName;
    bool enabled = true;
    std::vector<TemplateField> fields;  // in the order written; one entry per field

    // Made from the fields at the end of the load.
    std::function<std::unique_ptr<Component>()> make;
    std::vector<std::function<void(Component&)>> setters;
    struct Reference {
        std::function<void(Component&, Object*)> resolve;
        int target;
    };
    std::vector<Reference> references;
};

struct TemplateNode {
    std::string name;
    int parent = -1;  // index in Template::nodes(), -1 for a root
    int end = 0;      // one past the last descendant
    int layer = 0;
    bool active = true;
    bool keep = false;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    std::vector<TemplateComponent> components;
    std::string file;
    int line = 0;
};

class Template {
  public:
    Template(std::string name, std::vector<TemplateNode> nodes);

    const std::string& name() const { return name_; }
    const std::vector<TemplateNode>& nodes() const { return nodes_; }
    // Indices of the root nodes, in file order.
    const std::vector<int>& roots() const { return roots_; }

    // Makes every root (under parent, or at the world's root) with all its
    // children and components. Reference fields are resolved once the whole
    // instance exists; creation callbacks run after that, on return.
    std::vector<Object*> instantiateAll(World& world, Object* parent = nullptr) const;
    // The first root only; nullptr for a template without objects.
    Object* instantiate(World& world, Object* parent = nullptr) const;

  private:
    void build(World& world, Object* parent, int first, int last, std::vector<Object*>& made) const;

    std::string name_;
    std::vector<TemplateNode> nodes_;
    std::vector<int> roots_;
    bool hasReferences_ = false;
};

}  // namespace qv
