#pragma once
// Templates by name from a content folder: "ui/shop" is <root>/ui/shop.xml.
// Each file is read and compiled once and kept; instances are then made from
// the compiled form. Sources added from memory win over files.
//
//   TemplateLibrary templates(contentDir / "templates");
//   auto shop = templates.instantiate("ui/shop", canvasObject);
//   if (!shop) log::error("{}", shop.error().text());

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/template.h"
#include "platform/scene/template_error.h"

namespace qv {

class Object;
class World;

class TemplateLibrary {
  public:
    explicit TemplateLibrary(std::filesystem::path root = {});

    const std::filesystem::path& root() const { return root_; }
    // A template given as text (tests, generated content); replaces a cached one.
    void addSource(std::string name, std::string xml);
    bool exists(std::string_view name) const;

    // The compiled template, loading it (and its includes) on first use.
    TemplateResult<std::shared_ptr<const Template>> load(std::string_view name);
    // Loads and makes the template's root object under parent (or at the root).
    TemplateResult<Object*> instantiate(std::string_view name, World& world,
                                        Object* parent = nullptr);
    TemplateResult<Object*> instantiate(std::string_view name, Object& parent);

    // Forgets every compiled template (files are read again on next use).
    void clear() { cache_.clear(); }

  private:
    std::filesystem::path fileOf(std::string_view name) const;

    std::filesystem::path root_;
    std::unordered_map<std::string, std::string> sources_;
    std::unordered_map<std::string, std::shared_ptr<const Template>> cache_;
    std::vector<std::string> loading_;  // the include chain being read
};

}  // namespace qv
