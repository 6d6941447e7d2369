/*
 * Tests the names that running code will look up against the template index. SceneNeeds walks the
 * scene table and asks the game's own functions which templates and objects a scene wants, so the
 * check follows the game's naming rules. Two further checks take the names found by the code scan,
 * and checkComponentUse compares the component registry with what the templates use. Template
 * names are compared without regard to case, while scene object paths must match exactly.
 */
#include "contentcheck/lookup_checks.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <string_view>

#include "app/register_components.h"
#include "flow/scenes/level_scene.h"
#include "level/judge/scene_buffs.h"
#include "level/scenery/fever_dressing.h"
#include "level/scenery/road_unit_creator.h"
#include "platform/base/text.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/template.h"

namespace qv::contentcheck {
namespace {

// The objects every level finds by name: in its scenery scene, in the
// level template or in the "Game" scene.
const std::vector<std::string_view> kLevelObjects = {
    "RootNode", "RoadUnitParent", "GroundParent", "ColorController", "dabao", "yinfuani"};
// Searched in addition to the scene's own template, since a level object may sit in one of these
// instead.
const std::vector<std::string> kLevelHolders = {"temp/gamelevel", "scenes/game"};

// The name is lowered before the search, so the index must have lower-case keys. Null means there
// is no such template.
const Template* find(const TemplateIndex& templates, const std::string& name) {
    auto it = templates.find(toLowerAscii(name));
    return it == templates.end() ? nullptr : it->second.get();
}

// Whether `t` has an object at the slash-separated path of names, each the
// child of the one before (the first anywhere in the template).
bool hasPath(const Template& t, std::string_view path) {
    const std::vector<std::string> parts = split(std::string(path), '/');
    const auto& nodes = t.nodes();
    // Tries each node that fits the current part and goes on to the next part below it; if that
    // fails, it moves on to another node of the same name. For "A/B" with two nodes "A", of which
    // only the second has a child "B", the first try fails and the second succeeds.
    const auto below = [&](int parent, std::size_t part, auto&& self) -> bool {
        if (part == parts.size()) return true;
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i)
            if ((part == 0 || nodes[static_cast<std::size_t>(i)].parent == parent) &&
                nodes[static_cast<std::size_t>(i)].name == parts[part] && self(i, part + 1, self))
                return true;
        return false;
    };
    return below(-1, 0, below);
}

// Lower-case object names of a template (FindControl ignores case).
std::set<std::string> namesOf(const Template& t) {
    std::set<std::string> names;
    for (const TemplateNode& node : t.nodes()) names.insert(toLowerAscii(node.name));
    return names;
}

// Holds references only, so the tables, the index and the findings must outlive it.
class SceneNeeds {
  public:
    SceneNeeds(const ContentTables& tables, const TemplateIndex& templates, Findings& findings)
        : tables_(tables), templates_(templates), findings_(findings) {}

    void run() {
        const auto& table = tables_.scenes;
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const game::SceneData& scene = table.rows[i];
            const int line = table.lines[i];
            for (const std::string& path : game::roadUnitNamesOfScene(scene.Id))
                templ(scene, line, path, "its road units");
            templ(scene, line, "SceneObject/" + std::string(game::PositionOffsetName(scene.Id)),
                  "its fever dressing");
            // Only the last name of the list is looked up: "Desk|Lamp" asks for
            // "SceneObject/Lamp". An empty last part asks for nothing.
            const std::vector<std::string> obstacles = split(scene.ObstacleNames, '|');
            if (!obstacles.empty() && !obstacles.back().empty())
                templ(scene, line, "SceneObject/" + obstacles.back(), "its notes");
            objects(scene);
        }
        // These paths are the same for every scene, so they are tested once, outside the loop, and
        // reported against the source file that names them.
        for (const std::string& path : game::LevelScene::PreloadedPrefabPaths())
            if (!find(templates_, path))
                findings_.add(
                    "src/flow/scenes/level_scene.cpp", 0,
                    fmt::format("template '{}' that every level preloads is missing", path),
                    "template " + path);
    }

  private:
    void templ(const game::SceneData& scene, int line, const std::string& path,
               std::string_view role) {
        if (find(templates_, path)) return;
        // The last argument is the key that a pending list can match, "template " and the path as
        // the game writes it.
        findings_.add(tables_.scenes.file, line,
                      fmt::format("scene {} ({}): template '{}' of {} is missing", scene.Id,
                                  scene.Name, path, role),
                      "template " + path);
    }

    // Needs two groups of objects: those of every level, which a shared template may supply, and
    // those of the scene's buffs, which only the scenery itself may supply.
    void objects(const game::SceneData& scene) {
        const std::string file = "scenes/" + scene.Name;
        const Template* scenery = find(templates_, file);
        if (!scenery) return;  // the table check reports the scenery file itself
        const auto missing = [&](std::string_view name, const std::string& asker) {
            findings_.add(file + ".xml", 0,
                          fmt::format("scene object '{}' is missing; {} looks for it", name, asker),
                          fmt::format("scene-object {}/{}", scene.Name, name));
        };
        for (std::string_view name : kLevelObjects) {
            bool found = hasPath(*scenery, name);
            // A holder that is not in the index is passed over, so the object must then be found
            // elsewhere.
            for (const std::string& holder : kLevelHolders)
                if (const Template* t = find(templates_, holder))
                    found = found || hasPath(*t, name);
            if (!found) missing(name, "the level");
        }
        for (int buff : game::SceneBuffIds(scene.Id))
            for (std::string_view name : game::SceneBuffObjectNames(buff))
                if (!hasPath(*scenery, name))
                    missing(name, fmt::format("the scene's buff {}", buff));
    }

    const ContentTables& tables_;
    const TemplateIndex& templates_;
    Findings& findings_;
};

// A child is searched for in the templates of its owners when they are known, and otherwise in all
// UI templates together. The wider search is weaker: it shows only that some window has an object
// of that name.
void checkChildren(const TemplateIndex& templates, const std::vector<ChildUse>& children,
                   Findings& findings) {
    std::set<std::string> anywhere;  // every object name of every UI template
    for (const auto& [name, t] : templates)
        if (name.starts_with("ui/"))
            for (const std::string& n : namesOf(*t)) anywhere.insert(n);
    for (const ChildUse& child : children) {
        const std::string name = toLowerAscii(child.use.name);
        // Owners without a template are dropped; if none is left, the wide search is used instead
        // of failing each child.
        std::vector<std::string> known;
        for (const std::string& owner : child.owners)
            if (find(templates, owner)) known.push_back(owner);
        bool found = false;
        if (child.underAnotherObject || known.empty()) {
            found = anywhere.count(name) > 0;
        } else {
            // One owner that has the object is enough, so a name shared by several windows is not
            // required in each of them.
            for (const std::string& owner : known)
                found = found || namesOf(*find(templates, owner)).count(name);
        }
        if (found) continue;
        const std::string where =
            child.underAnotherObject || known.empty() ? "any UI template" : join(known, ", ");
        findings.add(child.use.file, child.use.line,
                     fmt::format("child object '{}' is not in {}", child.use.name, where),
                     "child " + child.use.name);
    }
}

void checkCodeTemplates(const TemplateIndex& templates, const std::vector<NameUse>& uses,
                        Findings& findings) {
    for (const NameUse& use : uses)
        if (!find(templates, use.name))
            findings.add(use.file, use.line,
                         fmt::format("template '{}' is missing ({}.xml)", use.name, use.name),
                         "template " + use.name);
}

}  // namespace

void checkLookups(const ContentTables& tables, const TemplateIndex& templates,
                  const NameUses& codeUses, Findings& findings) {
    SceneNeeds(tables, templates, findings).run();
    checkChildren(templates, codeUses.children, findings);
    checkCodeTemplates(templates, codeUses.codeTemplates, findings);
}

// Works with two sets, the component types that templates name and those listed as made by code. A
// registered type must be in one of them, and a listed type must be registered and absent from the
// first.
void checkComponentUse(const TemplateIndex& templates, Findings& findings) {
    // Has to run before the registry is read below; the names come from there.
    registerAllComponents();
    std::set<std::string> used;
    for (const auto& [name, t] : templates)
        for (const TemplateNode& node : t->nodes())
            for (const TemplateComponent& c : node.components) used.insert(c.typeName);
    std::set<std::string> listed;
    for (const CodeOnlyComponent& c : codeOnlyComponents()) {
        listed.insert(std::string(c.name));
        if (used.count(std::string(c.name)))
            findings.add("src/app/register_components.cpp", 0,
                         fmt::format("component '{}' is listed as made by code alone, but a "
                                     "template names it: take it off the list",
                                     c.name));
        // Catches a listed name that the registry does not know, such as one left behind after a
        // component was renamed.
        if (!ComponentRegistry::find(c.name))
            findings.add("src/app/register_components.cpp", 0,
                         fmt::format("component '{}' is listed but not registered", c.name));
    }
    // Only this finding carries a missing key; the two about the list itself cannot be made
    // pending.
    for (const std::string& name : ComponentRegistry::names())
        if (!used.count(name) && !listed.count(name))
            findings.add("src/app/register_components.cpp", 0,
                         fmt::format("component '{}' is registered, but no template or scene "
                                     "names it (list it, with its reason, if code alone makes it)",
                                     name),
                         "component " + name);
}

}  // namespace qv::contentcheck
