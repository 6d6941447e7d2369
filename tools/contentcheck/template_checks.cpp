/*
 * Loads the package's XML templates to find those that fail, and collects the text keys, sprites
 * and sounds they name. A first pass parses the files, keeps those with a template root and hands
 * overriding texts to the library. A second pass loads each kept template, enters it in the index
 * and walks its XML with a UseCollector. Last, the template names collected elsewhere are tested
 * against the package's files.
 */
#include "contentcheck/template_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <set>

#include "app/register_components.h"
#include "platform/base/text.h"
#include "platform/scene/template_library.h"

namespace qv::contentcheck {
namespace {

// Component fields that name another piece of content.
const std::set<std::string> kKeyFields = {"key"};  // LocalizationText, LocalizationTextMesh
const std::set<std::string> kSpriteFields = {"sprite", "defaultSprite"};
const std::set<std::string> kSoundFields = {"sound", "clickSound"};
const std::set<std::string> kKeyComponents = {"LocalizationText", "LocalizationTextMesh"};

int lineAt(const std::string& text, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, std::ssize(text));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

class UseCollector {
  public:
    UseCollector(const std::string& file, const std::string& text, const ContentFiles& files,
                 Findings& findings, NameUses& uses)
        : file_(file), text_(text), files_(files), findings_(findings), uses_(uses) {}

    // Walks the tree depth first. An element's name is taken as the component and its attributes
    // as fields.
    void visit(const pugi::xml_node& node) {
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string element = child.name();
            const int line = lineAt(text_, child.offset_debug());
            if (element == "override") {
                override_(child, line);
            } else {
                for (const pugi::xml_attribute& a : child.attributes())
                    field(element, a.name(), a.value(), line);
            }
            visit(child);
        }
    }

  private:
    // An override names its component and field in attributes, so it is passed on as if that
    // component had the field written directly.
    void override_(const pugi::xml_node& node, int line) {
        const std::string component = node.attribute("component").value();
        const std::string name = node.attribute("field").value();
        if (!component.empty() && !name.empty())
            field(component, name, node.attribute("value").value(), line);
    }

    void field(const std::string& component, const std::string& name, const std::string& value,
               int line) {
        // A "key" on any other component is ignored.
        if (kKeyFields.count(name) && kKeyComponents.count(component)) {
            if (!value.empty()) uses_.textKeys.push_back({value, file_, line});
        } else if (kSpriteFields.count(name)) {
            uses_.sprites.push_back({value, file_, line});
        } else if (kSoundFields.count(name)) {
            if (!value.empty()) uses_.sounds.push_back({value, file_, line});
        } else if (name == "sprites" && component == "SpriteGroup") {
            // Here the value is a list of file paths parted by spaces, so they are checked at once
            // instead of being collected as sprite names.
            for (const std::string& path : split(value, ' ', SplitMode::SkipEmpty))
                if (!files_.exists(path))
                    findings_.add(file_, line, fmt::format("sprite file '{}' is missing", path));
        }
    }

    const std::string& file_;
    const std::string& text_;
    const ContentFiles& files_;
    Findings& findings_;
    NameUses& uses_;
};

}  // namespace

NameUses checkTemplates(const ContentFiles& files, const std::vector<NameUse>& named,
                        Findings& findings, TemplateIndex* index) {
    registerAllComponents();
    TemplateLibrary library(files.root());
    std::vector<std::pair<std::string, std::string>> templates;  // file, text
    for (const std::string& file : files.list("", ".xml")) {
        const auto text = files.read(file);
        if (!text) continue;
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_string(text->c_str());
        if (!parsed) {
            findings.add(file, lineAt(*text, parsed.offset), parsed.description());
            continue;
        }
        if (std::string(doc.document_element().name()) != "template") continue;  // not a template
        const std::string name = file.substr(0, file.size() - 4);
        // Loading waits for the second loop, so these texts are registered before the first load.
        if (files.overrides().count(file)) library.addSource(name, *text);
        templates.emplace_back(file, *text);
    }

    NameUses uses;
    for (const auto& [file, text] : templates) {
        const auto loaded = library.load(file.substr(0, file.size() - 4));
        // Only templates that load are indexed, under lower-case names, which is the form
        // checkScenery searches for.
        if (loaded && index) index->emplace(toLowerAscii(file.substr(0, file.size() - 4)), *loaded);
        if (!loaded) {
            // The library names files by their path; the report names them as the package does.
            const std::string inRoot = std::filesystem::path(loaded.error().file)
                                           .lexically_relative(files.root())
                                           .generic_string();
            // A path outside the package's root cannot be shortened, so it is reported as the
            // library gave it.
            const std::string shown =
                inRoot.empty() || inRoot.starts_with("..") ? loaded.error().file : inRoot;
            findings.add(shown, loaded.error().line, loaded.error().message);
        }
        // Parsed again because the first pass kept only the text. This runs even when loading
        // failed, so that template's names are still collected.
        pugi::xml_document doc;
        doc.load_string(text.c_str());
        UseCollector(file, text, files, findings, uses).visit(doc);
    }
    // Tests for the file, not the index, so a template that exists but fails to load is not also
    // called missing.
    for (const NameUse& use : named)
        if (!files.exists(use.name + ".xml"))
            findings.add(use.file, use.line,
                         fmt::format("template '{}' is missing ({}.xml)", use.name, use.name),
                         "template " + use.name);
    return uses;
}

}  // namespace qv::contentcheck
