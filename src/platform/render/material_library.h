#pragma once
// Named materials of a world: built-in ones plus those defined in material
// files. Renderers share these; they copy one only when asked for their own.
//
// Built-in: "lit", "lit_double_sided", "unlit", "vertex_color", "transparent"
// (lit, alpha), "unlit_transparent", "additive" (vertex colour, additive),
// "glow" (soft round glow, additive), "particle_additive", "particle_alpha",
// "sky" (gradient dome seen from inside), "ui", "text", "text_3d".
//
// Material files are XML; one file may hold one <material> or several under
// <materials>. A material may start from another one (`base`, built-in or
// defined before or in any file of the same directory) and then sets what
// differs:
//
//   <materials>
//     <material name="road" base="lit" queue="2000">
//       <color name="_Color" value="#2b2f4a"/>
//       <color name="_EmissionColor" value="#101428"/>
//     </material>
//     <material name="note_glow" shader="particle" blend="additive" cull="off"
//               depthWrite="false" queue="3000">
//       <texture name="_MainTex" file="glow.png"/>   <!-- or builtin="glow" -->
//       <color name="_TintColor" value="1 0.4 0.8 1"/>
//       <float name="_Fog" value="0.5"/>
//       <vector name="_Params" value="0 1 0 0"/>
//     </material>
//   </materials>
//
// Attributes: shader, base, blend (opaque, alpha, additive, premultiplied),
// cull (back, front, off), depthWrite, depthTest (true, false), queue (below
// 2500 opaque). Texture files are relative to the material file.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/world_service.h"

namespace qv {

class World;

class MaterialLibrary : public WorldService {
  public:
    explicit MaterialLibrary(World& world);
    MaterialLibrary();

    // The shared material of that name; none (and a warning, once) when unknown.
    std::shared_ptr<Material> get(std::string_view name) const;
    bool contains(std::string_view name) const;
    void add(const std::string& name, std::shared_ptr<Material> material);
    std::vector<std::string> names() const;

    // Reads every *.xml file of the directory, in name order. Returns false if
    // any definition failed; each failure is logged as "file:line: reason".
    bool loadDirectory(const std::string& directory);
    bool loadFile(const std::string& path);
    // origin names the text in messages; textures resolve against baseDir.
    bool loadText(std::string_view xml, const std::string& origin, const std::string& baseDir);

    // Errors of the last load, "file:line: reason".
    const std::vector<std::string>& errors() const { return errors_; }

    // How texture files are read (default: loadTexture, cached by path).
    using TextureLoader = std::function<std::shared_ptr<Texture>(const std::string& path)>;
    void setTextureLoader(TextureLoader loader) { textureLoader_ = std::move(loader); }

  private:
    struct Definition;
    bool loadDefinitions(std::vector<Definition> definitions);
    std::vector<Definition> parse(std::string_view xml, const std::string& origin,
                                  const std::string& baseDir, bool& ok);
    std::shared_ptr<Texture> texture(const std::string& path);

    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    TextureLoader textureLoader_;
    std::vector<std::string> errors_;
    mutable std::vector<std::string> warned_;
};

}  // namespace qv
