/*
 * Turns a template name into a compiled template or an instance. A load tries the cache, then text
 * held in memory, then a file under the root, and gives the parser a callback that leads back into
 * load for includes. That recursion records its chain in loading_, so a repeated name reveals a
 * cycle. Errors raised before any text is parsed carry no file, which lets the parser place them
 * at the including element.
 */
#include "platform/scene/template_library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/scene/object.h"
#include "platform/scene/template_parser.h"

namespace qv {
namespace {

std::string quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Names are relative, slash-separated, and never climb out of the root.
bool validName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    bool ok = true;
    std::string_view rest = name;
    while (ok) {
        // For "ui/shop" this checks "ui", then "shop"; "ui//shop" fails on the empty middle part.
        auto slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") ok = false;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return ok;
}

}  // namespace

TemplateLibrary::TemplateLibrary(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path TemplateLibrary::fileOf(std::string_view name) const {
    return root_ / (std::string(name) + ".xml");
}

void TemplateLibrary::addSource(std::string name, std::string xml) {
    // Must come before the next line, which moves name away.
    cache_.erase(name);
    sources_[std::move(name)] = std::move(xml);
}

bool TemplateLibrary::exists(std::string_view name) const {
    if (!validName(name)) return false;
    if (sources_.count(std::string(name))) return true;
    // With an error code, a file system failure reads as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(fileOf(name), ec);
}

TemplateResult<std::shared_ptr<const Template>> TemplateLibrary::load(std::string_view name) {
    std::string key(name);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (!validName(name)) return TemplateError{"", 0, "bad template name " + quoted(name)};

    // If a includes b and b includes a, the message reads "include cycle: a -> b -> a".
    if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
        std::string chain;
        for (auto it = std::find(loading_.begin(), loading_.end(), key); it != loading_.end(); ++it)
            chain += *it + " -> ";
        return TemplateError{"", 0, "include cycle: " + chain + key};
    }

    TemplateSource source;
    source.name = key;
    if (auto it = sources_.find(key); it != sources_.end()) {
        source.file = key + ".xml";
        source.text = it->second;
    } else {
        std::filesystem::path path = fileOf(name);
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return TemplateError{"", 0, "no template " + quoted(name) + " (" + path.string() + ")"};
        std::ostringstream text;
        text << in.rdbuf();
        source.file = path.string();
        source.text = text.str();
    }

    // The name stays listed while its includes load, and is removed on failure too. A failed
    // compile is not cached, so the next load tries again.
    loading_.push_back(key);
    auto compiled =
        parseTemplate(source, [this](std::string_view include) { return load(include); });
    loading_.pop_back();
    if (compiled) cache_[key] = *compiled;
    return compiled;
}

TemplateResult<Object*> TemplateLibrary::instantiate(std::string_view name, World& world,
                                                     Object* parent) {
    auto loaded = load(name);
    if (!loaded) return loaded.error();
    const Template& t = **loaded;
    // Template::instantiate returns null without roots; this check turns that case into an error.
    if (t.roots().empty()) return TemplateError{"", 0, quoted(name) + " holds no object"};
    return t.instantiate(world, parent);
}

TemplateResult<Object*> TemplateLibrary::instantiate(std::string_view name, Object& parent) {
    return instantiate(name, parent.world(), &parent);
}

}  // namespace qv
