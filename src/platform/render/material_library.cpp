/*
 * Fills a name-to-material map with built-in entries, then adds or replaces entries from XML. The
 * loaders clear the error list, turn text into definitions with parse(), and hand the whole batch
 * to loadDefinitions(), which builds bases before the materials that use them. Problems in either
 * stage go into the shared errors_ list and are logged together at the end of the batch. One bad
 * entry does not stop the rest; it only makes the load return false.
 */
#include "platform/render/material_library.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/base/log.h"
#include "platform/render/texture_loader.h"
#include "platform/scene/field_parse.h"

namespace qv {

namespace {
// One parsed file; its definitions point into it.
struct Source {
    // File path or caller's label that starts each message.
    std::string origin;
    // Kept after parsing because byte offsets become line numbers only when an error is reported.
    std::string text;
    // pugixml nodes are handles into this document, so it must outlive each node taken from it.
    pugi::xml_document document;
};
}  // namespace

// One <material> element waiting to be built. The shared source keeps the document alive, so
// definitions from several files can be moved into one list without their nodes dangling.
struct MaterialLibrary::Definition {
    std::string name;
    // Kept per definition, since one batch can mix materials from several places; relative texture
    // paths are joined to it.
    std::string baseDir;
    std::shared_ptr<Source> source;
    pugi::xml_node node;
};

namespace {

std::shared_ptr<Material> makeMaterial(const char* name, const char* shader, BlendMode blend,
                                       CullMode cull, bool depthWrite, bool depthTest, int queue) {
    auto m = std::make_shared<Material>(shader);
    m->name = name;
    m->blend = blend;
    m->cull = cull;
    m->depthWrite = depthWrite;
    m->depthTest = depthTest;
    m->renderQueue = queue;
    return m;
}

// Counts the newlines before a byte offset to get a 1-based line: in "a\nb", offset 2 has one
// newline before it and gives 2. A negative offset means the position is unknown and gives 0; one
// past the end is cut to the text's length.
int lineOf(std::string_view text, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    auto end =
        text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace

MaterialLibrary::MaterialLibrary(World&) : MaterialLibrary() {}

// The arguments after the shader are blend, cull, depth write, depth test and queue. The blended
// entries test or ignore depth but never write it, so a blended surface does not hide another one
// drawn after it.
MaterialLibrary::MaterialLibrary() {
    const auto O = BlendMode::Opaque, A = BlendMode::Alpha, P = BlendMode::Additive;
    const auto back = CullMode::Back, off = CullMode::Off;
    add("lit", makeMaterial("lit", "lit", O, back, true, true, 2000));
    add("lit_double_sided", makeMaterial("lit_double_sided", "lit", O, off, true, true, 2000));
    add("unlit", makeMaterial("unlit", "unlit", O, back, true, true, 2000));
    add("vertex_color",
        makeMaterial("vertex_color", "unlit_vertex_color", O, back, true, true, 2000));
    add("transparent", makeMaterial("transparent", "lit", A, back, false, true, 3000));
    add("unlit_transparent",
        makeMaterial("unlit_transparent", "unlit_vertex_color", A, off, false, true, 3000));
    add("additive", makeMaterial("additive", "unlit_vertex_color", P, off, false, true, 3000));
    add("additive_pulse",
        makeMaterial("additive_pulse", "unlit_vertex_color_pulse", P, off, false, true, 3000));
    auto glow = makeMaterial("glow", "particle", P, off, false, true, 3000);
    glow->setMainTexture(glowTexture());
    add("glow", glow);
    auto particleAdd = makeMaterial("particle_additive", "particle", P, off, false, true, 3000);
    particleAdd->setMainTexture(glowTexture());
    add("particle_additive", particleAdd);
    auto particleAlpha = makeMaterial("particle_alpha", "particle", A, off, false, true, 3000);
    particleAlpha->setMainTexture(glowTexture());
    add("particle_alpha", particleAlpha);
    // A glow that lights what is in front of it too: a flash whose sprite
    // stands half under the road would otherwise end in a hard edge there.
    auto particleOverlay = makeMaterial("particle_overlay", "particle", P, off, false, false, 3100);
    particleOverlay->setMainTexture(glowTexture());
    add("particle_overlay", particleOverlay);
    // Front faces are culled because the dome is seen from inside. Queue 1000 puts it ahead of the
    // 2000 bucket, and without depth writes the scene simply covers it.
    add("sky", makeMaterial("sky", "sky", O, CullMode::Front, false, true, 1000));
    add("ui", makeMaterial("ui", "ui", A, off, false, false, 3000));
    add("text", makeMaterial("text", "text", A, off, false, false, 3000));
    // Unlike "text", this one tests depth, so scene geometry can hide it.
    auto text3d = makeMaterial("text_3d", "text", A, off, false, true, 3000);
    text3d->setFloat("_Fog", 1);
    add("text_3d", text3d);
}

// The warned_ list is mutable so that this const lookup can remember which names it has already
// reported; a missing material asked for each frame logs one line.
std::shared_ptr<Material> MaterialLibrary::get(std::string_view name) const {
    auto it = materials_.find(name);
    if (it != materials_.end()) return it->second;
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        log::warn("render: no material named \"{}\"", name);
    }
    return nullptr;
}

bool MaterialLibrary::contains(std::string_view name) const {
    return materials_.find(name) != materials_.end();
}

// An existing entry of the same name is replaced in the map only; holders of the old pointer keep
// the old material.
void MaterialLibrary::add(const std::string& name, std::shared_ptr<Material> material) {
    materials_[name] = std::move(material);
}

std::vector<std::string> MaterialLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [name, m] : materials_) out.push_back(name);
    return out;
}

// A custom loader is asked every time and bypasses the cache. Otherwise the result is stored by
// path, null included, so a path is tried once and later requests get the same texture object.
std::shared_ptr<Texture> MaterialLibrary::texture(const std::string& path) {
    if (textureLoader_) return textureLoader_(path);
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    auto t = loadTexture(path);
    textures_[path] = t;
    return t;
}

// Turns one XML text into definitions without building anything. Errors clear ok but never set it,
// so the caller must start with true and can carry one flag through several calls.
std::vector<MaterialLibrary::Definition> MaterialLibrary::parse(std::string_view xml,
                                                                const std::string& origin,
                                                                const std::string& baseDir,
                                                                bool& ok) {
    std::vector<Definition> out;
    auto source = std::make_shared<Source>();
    source->origin = origin;
    // A copy, because the definitions outlive the caller's view.
    source->text = std::string(xml);
    // load_buffer parses its own copy of the bytes, so text stays unmodified for counting lines.
    pugi::xml_parse_result result =
        source->document.load_buffer(source->text.data(), source->text.size());
    auto where = [&](std::ptrdiff_t offset) {
        return fmt::format("{}:{}", origin, lineOf(source->text, offset));
    };
    if (!result) {
        errors_.push_back(fmt::format("{}: {}", where(result.offset), result.description()));
        ok = false;
        return out;
    }
    std::vector<pugi::xml_node> nodes;
    pugi::xml_node root = source->document.document_element();
    if (std::string_view(root.name()) == "material") {
        nodes.push_back(root);
    } else if (std::string_view(root.name()) == "materials") {
        for (pugi::xml_node n : root.children()) {
            // Skips non-element nodes such as stray text.
            if (n.type() != pugi::node_element) continue;
            if (std::string_view(n.name()) != "material") {
                errors_.push_back(
                    fmt::format("{}: unexpected <{}>", where(n.offset_debug()), n.name()));
                ok = false;
                continue;
            }
            nodes.push_back(n);
        }
    } else {
        errors_.push_back(where(root.offset_debug()) + ": expected <material> or <materials>");
        ok = false;
    }
    for (pugi::xml_node n : nodes) {
        // A missing attribute reads as an empty string in pugixml, so an absent name and name=""
        // are caught by the same test.
        Definition d{n.attribute("name").value(), baseDir, source, n};
        if (d.name.empty()) {
            errors_.push_back(where(n.offset_debug()) + ": material without a name");
            ok = false;
            continue;
        }
        out.push_back(std::move(d));
    }
    return out;
}

// Builds each definition after its base, whatever order they came in. The vector must not grow or
// shrink here, because pending points into it.
bool MaterialLibrary::loadDefinitions(std::vector<Definition> definitions) {
    bool ok = true;
    std::map<std::string, Definition*> pending;
    // With duplicate names the last one wins and the earlier ones are never built; across a
    // directory that is the one in the later file.
    for (Definition& d : definitions) pending[d.name] = &d;
    // Names on the current chain of bases, used to detect a cycle.
    std::vector<std::string> building;
    // Names whose build was started, so that a failed one is not built and reported again.
    std::set<std::string> attempted;

    // A std::function rather than auto, because the lambda calls itself for bases.
    std::function<std::shared_ptr<Material>(Definition&)> build =
        [&](Definition& d) -> std::shared_ptr<Material> {
        // Records an error at a node's line and clears ok, but does not leave the build. After a
        // bad attribute or property the material is still registered with its other settings.
        auto fail = [&](pugi::xml_node at, const std::string& why) {
            errors_.push_back(fmt::format("{}:{}: {}", d.source->origin,
                                          lineOf(d.source->text, at.offset_debug()), why));
            ok = false;
        };
        if (std::find(building.begin(), building.end(), d.name) != building.end()) {
            fail(d.node, fmt::format("material \"{}\" is its own base", d.name));
            return nullptr;
        }
        // A finished definition has left pending, so only a failed one comes back here. It yields
        // whatever an earlier load or the built-ins hold under that name, or null.
        if (!attempted.insert(d.name).second) {
            auto done = materials_.find(d.name);
            return done != materials_.end() ? done->second : nullptr;
        }
        building.push_back(d.name);
        std::shared_ptr<Material> m;
        std::string base = d.node.attribute("base").value();
        if (!base.empty()) {
            std::shared_ptr<Material> parent;
            // Definitions of this batch come before registered materials. The test against &d lets
            // a material extend an older one of its own name: name="lit" base="lit" starts from
            // the registered "lit" and then replaces it.
            if (auto it = pending.find(base); it != pending.end() && it->second != &d)
                parent = build(*it->second);
            else if (auto found = materials_.find(base); found != materials_.end())
                parent = found->second;
            if (!parent) {
                fail(d.node, fmt::format("unknown base material \"{}\"", base));
                // The name must leave the chain on this early return too, or a later use would be
                // reported as a cycle.
                building.pop_back();
                return nullptr;
            }
            // Copies the parent's properties and render state, so what follows changes only the
            // new material; textures stay shared through their pointers.
            m = std::make_shared<Material>(*parent);
        } else {
            m = std::make_shared<Material>("lit");
        }
        m->name = d.name;
        // An absent attribute is a null handle and tests false, so the value from the base or the
        // default stays.
        if (auto a = d.node.attribute("shader")) m->setShader(a.value());
        if (auto a = d.node.attribute("blend")) {
            std::string_view v = a.value();
            if (v == "opaque")
                m->blend = BlendMode::Opaque;
            else if (v == "alpha")
                m->blend = BlendMode::Alpha;
            else if (v == "additive")
                m->blend = BlendMode::Additive;
            else if (v == "premultiplied")
                m->blend = BlendMode::Premultiplied;
            else
                fail(d.node, fmt::format("unknown blend \"{}\"", v));
        }
        if (auto a = d.node.attribute("cull")) {
            std::string_view v = a.value();
            if (v == "back")
                m->cull = CullMode::Back;
            else if (v == "front")
                m->cull = CullMode::Front;
            else if (v == "off")
                m->cull = CullMode::Off;
            else
                fail(d.node, fmt::format("unknown cull \"{}\"", v));
        }
        auto flag = [&](const char* name, bool& out) {
            if (auto a = d.node.attribute(name))
                if (!parseField(a.value(), out))
                    fail(d.node, fmt::format("{} is not true or false", name));
        };
        flag("depthWrite", m->depthWrite);
        flag("depthTest", m->depthTest);
        if (auto a = d.node.attribute("queue"))
            if (!parseField(a.value(), m->renderQueue)) fail(d.node, "queue is not a whole number");

        for (pugi::xml_node p : d.node.children()) {
            if (p.type() != pugi::node_element) continue;
            std::string kind = p.name();
            std::string name = p.attribute("name").value();
            std::string value = p.attribute("value").value();
            if (name.empty()) {
                fail(p, fmt::format("<{}> without a name", kind));
                continue;
            }
            if (kind == "color") {
                Color c;
                if (parseField(value, c))
                    m->setColor(name, c);
                else
                    fail(p, fmt::format("\"{}\" is not a colour", value));
            } else if (kind == "float") {
                float f = 0;
                if (parseField(value, f))
                    m->setFloat(name, f);
                else
                    fail(p, fmt::format("\"{}\" is not a number", value));
            } else if (kind == "vector") {
                glm::vec4 v(0);
                if (parseField(value, v))
                    m->setVector(name, v);
                else
                    fail(p, fmt::format("\"{}\" is not four numbers", value));
            } else if (kind == "texture") {
                std::string builtin = p.attribute("builtin").value();
                std::string file = p.attribute("file").value();
                std::shared_ptr<Texture> t;
                // builtin takes precedence: when it is set, file is not looked at.
                if (builtin == "glow")
                    t = glowTexture();
                else if (builtin == "white")
                    t = whiteTexture();
                else if (!builtin.empty())
                    fail(p, fmt::format("unknown built-in texture \"{}\"", builtin));
                else if (!file.empty()) {
                    // Lexically, so that ".." leaves a linked folder the way it was entered.
                    const std::filesystem::path path =
                        (std::filesystem::path(d.baseDir) / file).lexically_normal();
                    t = texture(path.string());
                    if (!t) fail(p, fmt::format("cannot read texture {}", path.string()));
                } else {
                    fail(p, "<texture> needs file or builtin");
                }
                // A texture that scrolls or tiles repeats; the others clamp.
                // A tiled one is seen far off at a slant (a road), where
                // without mipmaps it shimmers.
                const std::string wrap = p.attribute("wrap").value();
                // Wrap and mipmaps are stored on the texture, not the material, so materials given
                // the same texture object share them.
                if (t && wrap == "repeat") {
                    t->wrap = TextureWrap::Repeat;
                    t->mipmaps = true;
                } else if (t && !wrap.empty() && wrap != "clamp")
                    fail(p, fmt::format("unknown wrap \"{}\"", wrap));
                if (t) m->setTexture(name, t);
            } else {
                fail(p, fmt::format("unknown property kind <{}>", kind));
            }
        }
        building.pop_back();
        // Registered only now, so a definition that failed on its base leaves any older material
        // of that name in place.
        materials_[d.name] = m;
        pending.erase(d.name);
        return m;
    };
    while (!pending.empty()) {
        Definition* next = pending.begin()->second;
        build(*next);
        // A failed build leaves its entry in pending, so erasing here is what ends the loop. next
        // points into definitions and stays valid after build() has removed the map entry.
        pending.erase(next->name);
    }
    for (const std::string& e : errors_) log::error("render: {}", e);
    return ok;
}

bool MaterialLibrary::loadText(std::string_view xml, const std::string& origin,
                               const std::string& baseDir) {
    // Must come before parse(), since loadDefinitions() logs all that is in errors_.
    errors_.clear();
    bool ok = true;
    auto defs = parse(xml, origin, baseDir, ok);
    // loadDefinitions() stands first so that the good definitions are built even when parsing has
    // already cleared ok.
    return loadDefinitions(std::move(defs)) && ok;
}

bool MaterialLibrary::loadFile(const std::string& path) {
    errors_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors_.push_back(path + ":0: cannot open");
        log::error("render: {}", errors_.back());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    bool ok = true;
    auto defs = parse(text.str(), path, std::filesystem::path(path).parent_path().string(), ok);
    return loadDefinitions(std::move(defs)) && ok;
}

bool MaterialLibrary::loadDirectory(const std::string& directory) {
    errors_.clear();
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // If the directory cannot be opened, ec is set and the loop has nothing to visit.
    for (auto& entry : std::filesystem::directory_iterator(directory, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.push_back(entry.path());
    if (ec) {
        errors_.push_back(directory + ":0: " + ec.message());
        log::error("render: {}", errors_.back());
        return false;
    }
    // Directory iteration has no specified order; sorting makes it repeatable which duplicate
    // wins.
    std::sort(files.begin(), files.end());
    bool ok = true;
    // Gathered from every file before building, so a base may stand in a later file.
    std::vector<Definition> all;
    for (const auto& file : files) {
        // A file that cannot be opened reads as empty text, which pugixml rejects for lacking an
        // element, so it is reported through parse().
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto defs = parse(text.str(), file.string(), file.parent_path().string(), ok);
        for (auto& d : defs) all.push_back(std::move(d));
    }
    return loadDefinitions(std::move(all)) && ok;
}

}  // namespace qv
