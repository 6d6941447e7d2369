/*
 * Compiles template XML into a flat list of nodes, each parent ahead of its children, with links
 * held as indexes. One pass over the elements adds nodes, splices in the nodes of included
 * templates and applies overrides, checking field values as it goes. Reference paths are resolved
 * after that pass, when all objects exist, and the fields are then turned into setters and
 * references ready for instantiation. The steps share the node list and a single error slot: a
 * step that fails fills the slot and returns false, and its callers stop.
 */
#include "platform/scene/template_parser.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <pugixml.hpp>
#include <vector>

#include "platform/scene/component_registry.h"
#include "platform/scene/field_parse.h"

namespace qv {
namespace {

// No end-of-line conversion: node offsets must match the text we count lines in.
constexpr unsigned kParseOptions = pugi::parse_default & ~pugi::parse_eol;

// An empty string counts as blank.
bool isBlank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Calls f for each part between slashes: "A//B" gives "A", "" and "B", while "A/" gives just "A"
// and an empty path gives nothing. The callback cannot stop the walk, so callers keep a flag and
// ignore the parts after a miss.
template <class F>
void forEachPart(std::string_view path, F&& f) {
    while (!path.empty()) {
        auto slash = path.find('/');
        f(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
}

// Holds the state of one compile. It keeps references to the source and the includer, so both must
// outlive it, and run() moves the nodes out at its end, so an instance serves for one run.
class Compiler {
  public:
    Compiler(const TemplateSource& source, const TemplateIncluder& include)
        : source_(source), include_(include) {
        // Offsets at which lines begin, ascending: "ab\ncd" gives 0 and 3.
        lineStarts_.push_back(0);
        for (std::size_t i = 0; i < source_.text.size(); ++i)
            if (source_.text[i] == '\n') lineStarts_.push_back(i + 1);
    }

    TemplateResult<std::shared_ptr<const Template>> run() {
        pugi::xml_document doc;
        auto parsed = doc.load_buffer(source_.text.data(), source_.text.size(), kParseOptions);
        if (!parsed) {
            fail(lineAt(static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0))),
                 std::string("malformed XML: ") + parsed.description());
            return *error_;
        }
        pugi::xml_node root = doc.document_element();
        if (std::string_view(root.name()) != "template") {
            fail(line(root), "the file must hold one <template> element");
            return *error_;
        }
        // No return is needed here: the loop below stops at once when an error is set, and the
        // error is returned after it.
        if (root.first_attribute())
            fail(line(root, root.first_attribute().name()),
                 "unknown attribute " + quoted(root.first_attribute().name()) + " on <template>");
        for (pugi::xml_node child : root.children()) {
            if (error_) break;
            if (!text(child)) break;
            if (child.type() != pugi::node_element) continue;
            std::string_view name = child.name();
            if (name == "object")
                object(child, -1, -1);
            else if (name == "include")
                include(child, -1, -1);
            else
                fail(line(child), "<template> holds <object> and <include> elements, not <" +
                                      std::string(name) + ">");
        }
        // The order matters: path lookup searches within the subtree ends, and baking copies the
        // resolved targets.
        if (!error_) {
            computeEnds();
            resolveReferences();
        }
        if (error_) return *error_;
        bake();
        return std::shared_ptr<const Template>(
            std::make_shared<Template>(source_.name, std::move(nodes_)));
    }

  private:
    // Errors ---------------------------------------------------------------

    bool fail(int atLine, std::string message) {
        // Keeps the first error; later ones are dropped. The constant false lets callers report
        // and return in one statement.
        if (!error_) error_ = TemplateError{source_.file, atLine, std::move(message)};
        return false;
    }

    int lineAt(std::size_t offset) const {
        auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
        return static_cast<int>(it - lineStarts_.begin());
    }

    int line(pugi::xml_node n) const {
        std::ptrdiff_t offset = n.offset_debug();
        return offset < 0 ? 0 : lineAt(static_cast<std::size_t>(offset));
    }

    // The line of an attribute: its name inside the element's start tag.
    int line(pugi::xml_node n, std::string_view attribute) const {
        std::ptrdiff_t start = n.offset_debug();
        if (start < 0) return 0;
        const std::string& t = source_.text;
        char quote = 0;
        // Scans the raw text because pugixml gives offsets for nodes, not attributes. Quoted
        // values are skipped, so a name or a '>' inside a value does not count.
        for (std::size_t i = static_cast<std::size_t>(start); i < t.size(); ++i) {
            char c = t[i];
            if (quote) {
                if (c == quote) quote = 0;
                continue;
            }
            if (c == '"' || c == '\'') quote = c;
            if (c == '>') break;
            std::size_t after = i + attribute.size();
            // Blank space before the name and '=' or blank space after it rule out partial
            // matches: looking for "name" passes over "rename" and "names".
            if (i > 0 && std::isspace(static_cast<unsigned char>(t[i - 1])) &&
                t.compare(i, attribute.size(), attribute) == 0 && after < t.size() &&
                (t[after] == '=' || std::isspace(static_cast<unsigned char>(t[after]))))
                return lineAt(i);
        }
        // Reached when the attribute is not written, such as an override without a path; the
        // element's own line is used then.
        return line(n);
    }

    // Text other than blanks is a mistake (a stray value outside an attribute).
    bool text(pugi::xml_node n) {
        // Other node kinds, elements among them, pass here, and the callers sort them out by type.
        if (n.type() != pugi::node_pcdata && n.type() != pugi::node_cdata) return true;
        if (isBlank(n.value())) return true;
        return fail(line(n), "unexpected text " + quoted(n.value()));
    }

    // Objects ---------------------------------------------------------------

    int addNode(int parent, pugi::xml_node el) {
        // The node's end is left alone here, as its children are not known yet; computeEnds()
        // fills it in.
        TemplateNode node;
        node.name = "Object";
        node.parent = parent;
        node.file = source_.file;
        node.line = line(el);
        nodes_.push_back(std::move(node));
        // An index is returned rather than a reference, because a later push_back may move the
        // nodes.
        return static_cast<int>(nodes_.size()) - 1;
    }

    // Transform and flags written on <object>, <include> or <override>.
    // Sets `known` when the attribute is one of them.
    bool objectAttribute(pugi::xml_node el, pugi::xml_attribute a, int index, bool& known) {
        // Returns false for a value that cannot be read. An unknown name returns true with known
        // cleared, so that the caller can name the element in its own message.
        std::string_view name = a.name();
        std::string_view value = a.value();
        TemplateNode& node = nodes_[index];
        known = true;
        auto bad = [&](const char* what) {
            return fail(line(el, name), "cannot read " + quoted(value) + " as " +
                                            std::string(name) + " (" + what + ")");
        };
        if (name == "name") {
            node.name = std::string(value);
        } else if (name == "position") {
            glm::vec2 xy;
            // Three numbers are tried first, then two with z set to 0: "4 5" becomes (4, 5, 0).
            if (parseField(value, node.position)) return true;
            if (!parseField(value, xy)) return bad("2 or 3 numbers");
            node.position = glm::vec3(xy, 0);
        } else if (name == "rotation") {
            float z;
            // A single number is the turn about z: "90" is read as "0 0 90".
            if (parseField(value, z))
                return parseField(std::string("0 0 ") + std::string(value), node.rotation);
            if (!parseField(value, node.rotation)) return bad("degrees: z, or x y z");
        } else if (name == "scale") {
            float s;
            // A single number scales all axes alike: "2" becomes (2, 2, 2).
            if (parseField(value, s)) {
                node.scale = glm::vec3(s);
                return true;
            }
            if (!parseField(value, node.scale)) return bad("1 or 3 numbers");
        } else if (name == "active") {
            if (!parseField(value, node.active)) return bad("true or false");
        } else if (name == "keep") {
            if (!parseField(value, node.keep)) return bad("true or false");
        } else if (name == "layer") {
            int layer;
            // Both bounds are allowed: 0 and 31 pass, -1 and 32 fail.
            if (!parseField(value, layer) || layer < 0 || layer > 31) return bad("0 to 31");
            node.layer = layer;
        } else {
            known = false;
        }
        return true;
    }

    bool object(pugi::xml_node el, int parent, int base) {
        int index = addNode(parent, el);
        // A negative base means that the element stands directly in the template, so this object
        // becomes the base from which reference paths in its subtree start. Nested objects pass
        // the same base on.
        if (base < 0) base = index;
        for (pugi::xml_attribute a : el.attributes()) {
            bool known;
            if (!objectAttribute(el, a, index, known)) return false;
            if (!known)
                return fail(line(el, a.name()),
                            "unknown attribute " + quoted(a.name()) + " on <object>");
        }
        return content(el, index, base, false);
    }

    // Child objects, includes and components of an object (or of an include's root).
    bool content(pugi::xml_node el, int index, int base, bool underInclude) {
        for (pugi::xml_node child : el.children()) {
            if (!text(child)) return false;
            if (child.type() != pugi::node_element) continue;
            std::string_view name = child.name();
            bool ok;
            if (name == "object")
                ok = object(child, index, base);
            else if (name == "include")
                ok = include(child, index, base);
            else if (name == "override")
                ok = underInclude ? true  // handled by include()
                                  : fail(line(child), "<override> belongs inside <include>");
            else
                ok = component(child, index, base, underInclude);
            if (!ok) return false;
        }
        return true;
    }

    // Components ------------------------------------------------------------

    const ComponentType* componentType(pugi::xml_node el) {
        const ComponentType* type = ComponentRegistry::find(el.name());
        if (!type) failUnknownComponent(line(el), el.name());
        return type;
    }

    bool failUnknownComponent(int atLine, std::string_view name) {
        // Without this guard the name below would be attached to an earlier, unrelated error,
        // since fail() keeps the first one.
        if (error_) return false;  // the first fault is the one reported
        fail(atLine, "unknown component " + quoted(name));
        error_->unknownComponent = name;
        return false;
    }

    bool component(pugi::xml_node el, int index, int base, bool addedToInclude) {
        const ComponentType* type = componentType(el);
        if (!type) return false;
        // Under an include, a second component of the same type is refused, whether the first came
        // from the included template or from this same element. A plain object may hold several of
        // one type.
        if (addedToInclude)
            for (auto& existing : nodes_[index].components)
                if (existing.type == type)
                    return fail(line(el), quoted(nodes_[index].name) + " has a " + type->name +
                                              " already: change it with <override>");
        TemplateComponent c;
        c.type = type;
        c.typeName = type->name;
        nodes_[index].components.push_back(std::move(c));
        return componentFields(el, index, static_cast<int>(nodes_[index].components.size()) - 1,
                               base);
    }

    // The attributes of a component element set its fields.
    bool componentFields(pugi::xml_node el, int index, int componentIndex, int base) {
        for (pugi::xml_node child : el.children()) {
            if (!text(child)) return false;
            if (child.type() == pugi::node_element)
                return fail(line(child), "a component holds fields only, not <" +
                                             std::string(child.name()) + ">");
        }
        for (pugi::xml_attribute a : el.attributes()) {
            TemplateComponent& c = nodes_[index].components[componentIndex];
            // The built-in enabled flag gives way to a field of that name: if the component type
            // registers one, the attribute is set like any other field.
            if (std::string_view(a.name()) == "enabled" && !c.type->field("enabled")) {
                if (!parseField(a.value(), c.enabled))
                    return fail(line(el, a.name()),
                                "cannot read " + quoted(a.value()) + " as enabled (true or false)");
                continue;
            }
            if (!setField(index, componentIndex, base, a.name(), a.value(), line(el, a.name())))
                return false;
        }
        return true;
    }

    bool setField(int index, int componentIndex, int base, std::string_view name,
                  std::string_view value, int atLine) {
        TemplateComponent& c = nodes_[index].components[componentIndex];
        const FieldInfo* info = c.type->field(name);
        if (!info) return fail(atLine, c.typeName + " has no field " + quoted(name));
        // The target starts at -1, meaning unresolved. File and line are stored with the field
        // because an override may come from another file than the node it changes.
        TemplateField f{std::string(name),  std::string(value), source_.file, atLine, -1, base,
                        info->isReference()};
        // A reference is not checked here, since the object it names may stand further down in the
        // text. Other values are tried now, so that a bad one is reported at its own line.
        if (!f.reference) {
            bool readable = false;
            if (info->bind) {
                readable = static_cast<bool>(info->bind(value));
            } else if (info->set) {
                // Checked on a scratch component: setters touch the component only.
                if (!scratch_ || scratchType_ != c.type) {
                    scratch_ = c.type->make();
                    scratchType_ = c.type;
                }
                readable = info->set(*scratch_, value);
            }
            // A field with neither bind nor set also ends here, as nothing could read the value.
            if (!readable)
                return fail(atLine, "cannot read " + quoted(value) + " as " + c.typeName + "." +
                                        std::string(name));
        }
        for (TemplateField& existing : c.fields)
            if (existing.name == f.name) {
                // A repeated name replaces the earlier entry in its place. This is how an override
                // takes effect: the new text, base, file and line come in together, a reference
                // becomes unresolved again, and the order of the setters stays as it was.
                existing = std::move(f);
                return true;
            }
        c.fields.push_back(std::move(f));
        return true;
    }

    // Includes --------------------------------------------------------------

    bool include(pugi::xml_node el, int parent, int base) {
        std::string_view name = el.attribute("template").value();
        if (name.empty()) return fail(line(el), "<include> needs template=\"name\"");
        // May run a whole nested compile through the includer; that one has its own Compiler, so
        // the nodes and error here are untouched by it.
        auto loaded = include_(name);
        if (!loaded) {
            const TemplateError& e = loaded.error();
            // An error without a file arose before any text was parsed, such as a missing template
            // or a cycle, so it is reported at this include.
            if (e.file.empty()) return fail(line(el, "template"), e.message);
            // An error with a file keeps its own place and its unknown component name. Each
            // including level adds its note, so the chain reads from the innermost file outwards.
            error_ = e;
            error_->message +=
                " (included from " + source_.file + ":" + std::to_string(line(el)) + ")";
            return false;
        }
        const Template& included = **loaded;
        if (included.roots().size() != 1)
            return fail(line(el, "template"), quoted(name) + " has " +
                                                  std::to_string(included.roots().size()) +
                                                  " root objects; an include takes one");

        // Included indexes are shifted by the number of nodes already here. With 5 present,
        // included node 0 becomes 5, a child with parent 0 gets parent 5, and an end of 3 becomes
        // 8.
        int offset = static_cast<int>(nodes_.size());
        for (const TemplateNode& from : included.nodes()) {
            TemplateNode n = from;
            n.parent = n.parent < 0 ? parent : n.parent + offset;
            n.end += offset;
            for (TemplateComponent& c : n.components) {
                // The old setters and references are dropped because bake() builds them again from
                // the fields, after overrides have changed the text.
                c.setters.clear();
                c.references.clear();
                for (TemplateField& f : c.fields)
                    if (f.reference) f.target += offset;
            }
            nodes_.push_back(std::move(n));
        }
        // The single root comes first because parents precede their children.
        int root = offset;
        int includedEnd = static_cast<int>(nodes_.size());
        // Errors about the root should point at the include element, as its name and attributes
        // are set there.
        nodes_[root].file = source_.file;
        nodes_[root].line = line(el);
        if (base < 0) base = root;

        // Attributes of the include replace what the included root had; those not written keep the
        // included values.
        for (pugi::xml_attribute a : el.attributes()) {
            if (std::string_view(a.name()) == "template") continue;
            bool known;
            if (!objectAttribute(el, a, root, known)) return false;
            if (!known)
                return fail(line(el, a.name()),
                            "unknown attribute " + quoted(a.name()) + " on <include>");
        }
        // Overrides run before the include's own content, so their paths see the included nodes
        // and not the objects added here, wherever they stand in the element.
        for (pugi::xml_node child : el.children("override"))
            if (!override(child, root, includedEnd, base)) return false;
        return content(el, root, base, true);
    }

    // A node of the included tree [root, end) by path of names below root.
    int findBelow(int root, int end, std::string_view path) const {
        int at = root;
        bool found = true;
        forEachPart(path, [&](std::string_view part) {
            // Empty and "." parts stay where they are, so an empty path gives the root itself.
            // Unlike in resolvePath(), ".." has no special meaning here and is compared as a name.
            if (!found || part.empty() || part == ".") return;
            found = false;
            // The parent test limits the match to direct children; among children of the same name
            // the first one wins.
            for (int i = at + 1; i < end; ++i)
                if (nodes_[i].parent == at && nodes_[i].name == part) {
                    at = i;
                    found = true;
                    break;
                }
        });
        return found ? at : -1;
    }

    bool override(pugi::xml_node el, int root, int end, int base) {
        // A missing path attribute reads as empty and so targets the included root.
        std::string_view path = el.attribute("path").value();
        int target = findBelow(root, end, path);
        if (target < 0)
            return fail(line(el, "path"), "no object " + quoted(path) + " in " +
                                              quoted(nodes_[root].name) + " to override");
        auto componentOn = [&](std::string_view typeName) -> int {
            auto& comps = nodes_[target].components;
            // When the object holds several components of the type, the first is the one
            // overridden.
            for (std::size_t k = 0; k < comps.size(); ++k)
                if (comps[k].typeName == typeName) return static_cast<int>(k);
            return -1;
        };
        // A copy taken before the attributes below are applied, so that messages use the old name
        // even if this override renames the object.
        std::string where = path.empty() ? nodes_[root].name : std::string(path);

        // The short form: component, field and value attributes set a single field. Without a
        // component attribute, the override changes the object's own attributes and holds
        // component elements.
        if (pugi::xml_attribute comp = el.attribute("component")) {
            pugi::xml_attribute field = el.attribute("field");
            pugi::xml_attribute value = el.attribute("value");
            if (!field || !value)
                return fail(line(el), "<override component=...> needs field and value");
            for (pugi::xml_attribute a : el.attributes()) {
                std::string_view n = a.name();
                if (n != "path" && n != "component" && n != "field" && n != "value")
                    return fail(line(el, n), "unknown attribute " + quoted(n) + " on <override>");
            }
            // Looked up first to tell a type that the registry lacks from a registered one that
            // this object does not have.
            if (!ComponentRegistry::find(comp.value()))
                return failUnknownComponent(line(el, "component"), comp.value());
            int k = componentOn(comp.value());
            if (k < 0)
                return fail(line(el, "component"), quoted(where) + " has no " +
                                                       std::string(comp.value()) + " to override");
            // The base is that of the including object, so a reference written in an override
            // finds objects of the including file.
            return setField(target, k, base, field.value(), value.value(), line(el, "value"));
        }

        for (pugi::xml_attribute a : el.attributes()) {
            if (std::string_view(a.name()) == "path") continue;
            bool known;
            if (!objectAttribute(el, a, target, known)) return false;
            if (!known)
                return fail(line(el, a.name()),
                            "unknown attribute " + quoted(a.name()) + " on <override>");
        }
        for (pugi::xml_node child : el.children()) {
            if (!text(child)) return false;
            if (child.type() != pugi::node_element) continue;
            std::string_view childName = child.name();
            if (childName == "object" || childName == "include" || childName == "override")
                return fail(line(child), "<override> holds components only: add <" +
                                             std::string(childName) + "> to the <include>");
            const ComponentType* type = componentType(child);
            if (!type) return false;
            int k = componentOn(type->name);
            if (k < 0)
                return fail(line(child), quoted(where) + " has no " + type->name + " to override");
            // Just the fields written here change; the component's other fields keep their
            // included values.
            if (!componentFields(child, target, k, base)) return false;
        }
        return true;
    }

    // References ------------------------------------------------------------

    void computeEnds() {
        int n = static_cast<int>(nodes_.size());
        for (int i = 0; i < n; ++i) nodes_[i].end = i + 1;
        // Runs backwards so that a node's end is final before its parent takes it over. With
        // parents -1, 0, 1, 0 the ends start as 1, 2, 3, 4 and finish as 4, 3, 3, 4. Nodes are
        // added depth first, so a subtree is the unbroken range from its index up to its end.
        for (int i = n - 1; i >= 0; --i)
            if (nodes_[i].parent >= 0)
                nodes_[nodes_[i].parent].end =
                    std::max(nodes_[nodes_[i].parent].end, nodes_[i].end);
    }

    // "" the base object, "A/B" below it, "./A" and "../A" from the owner. Above
    // a root lie the file's roots: "../Other" from a root names another root.
    int resolvePath(int base, int owner, std::string_view path) const {
        // Only a leading "." or ".." starts from the owner; "A/../B" starts from the base.
        int at = (path == "." || path == ".." || path.starts_with("./") || path.starts_with("../"))
                     ? owner
                     : base;
        bool fileLevel = false;  // above the roots
        bool found = true;
        forEachPart(path, [&](std::string_view part) {
            if (!found || part.empty() || part == ".") return;
            if (part == "..") {
                // There is one level above the roots, so a further ".." fails.
                if (fileLevel)
                    found = false;
                else if (nodes_[at].parent < 0)
                    fileLevel = true;
                else
                    at = nodes_[at].parent;
                return;
            }
            found = false;
            // Above the roots the whole list is searched for nodes without a parent; otherwise the
            // search stays in the current subtree. From node 2 with parent 0, "../C" moves to node
            // 0 and then looks among its children for "C".
            int from = fileLevel ? 0 : at + 1;
            int to = fileLevel ? static_cast<int>(nodes_.size()) : nodes_[at].end;
            int parent = fileLevel ? -1 : at;
            for (int i = from; i < to; ++i)
                if (nodes_[i].parent == parent && nodes_[i].name == part) {
                    at = i;
                    found = true;
                    fileLevel = false;
                    return;
                }
        });
        // A path that stops above the roots, such as ".." from a root, names no object and fails.
        return found && !fileLevel ? at : -1;
    }

    void resolveReferences() {
        for (int i = 0; i < static_cast<int>(nodes_.size()) && !error_; ++i)
            for (TemplateComponent& c : nodes_[i].components)
                for (TemplateField& f : c.fields) {
                    // Targets already set came with an included template.
                    if (!f.reference || f.target >= 0) continue;
                    // The owner is the node that holds the component, even when an override wrote
                    // the field; the base is the one stored with the text.
                    f.target = resolvePath(f.base, i, f.text);
                    if (f.target < 0) {
                        // The field may come from another file (an override).
                        error_ = TemplateError{
                            f.file, f.line,
                            "no object " + quoted(f.text) + " for " + c.typeName + "." + f.name};
                        return;
                    }
                }
    }

    // Setters ---------------------------------------------------------------

    void bake() {
        for (TemplateNode& node : nodes_)
            for (TemplateComponent& c : node.components) {
                // Rebuilt for all nodes, included ones too, since their lists were emptied when
                // they were spliced in.
                c.make = c.type->make;
                c.setters.clear();
                c.references.clear();
                for (const TemplateField& f : c.fields) {
                    const FieldInfo* info = c.type->field(f.name);
                    if (f.reference)
                        c.references.push_back({info->resolve, f.target});
                    else if (info->bind)
                        c.setters.push_back(info->bind(f.text));
                    else
                        c.setters.push_back(
                            [set = info->set, text = f.text](Component& comp) { set(comp, text); });
                }
            }
    }

    const TemplateSource& source_;
    const TemplateIncluder& include_;
    std::vector<std::size_t> lineStarts_;
    // Addressed by index throughout, with each parent before its children; computeEnds() and the
    // splicing of includes rely on that order.
    std::vector<TemplateNode> nodes_;
    // Once set, the compile returns this error instead of a template.
    std::optional<TemplateError> error_;
    std::unique_ptr<Component> scratch_;
    const ComponentType* scratchType_ = nullptr;
};

}  // namespace

TemplateResult<std::shared_ptr<const Template>> parseTemplate(const TemplateSource& source,
                                                              const TemplateIncluder& include) {
    // A new Compiler for each call lets an includer call back into this function while an outer
    // compile is still running.
    return Compiler(source, include).run();
}

}  // namespace qv
