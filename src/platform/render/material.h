#pragma once
// A shader by name with named properties. Renderers hold a shared material;
// asking a renderer for its own material copies it once (per-instance), so
// changing it leaves every other user of the shared one alone.
//
// Shaders: "lit" (one directional light, fog), "lit_desaturated" (the same
// in greys), "unlit", "unlit_vertex_color",
// "sky" (vertical gradient), "ui" (texture * vertex colour, clip rect),
// "text" (single-channel coverage atlas), "particle" (texture * vertex colour).
// Common properties: "_Color", "_MainTex", "_EmissionColor", "_TintColor";
// "_MainTex_ST" maps the main texture (scale xy, offset zw; 1, 1, 0, 0 if unset).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include <glm/vec4.hpp>

#include "platform/base/color.h"
#include "platform/render/texture.h"

namespace qv {

enum class BlendMode { Opaque, Alpha, Additive, Premultiplied };
enum class CullMode { Back, Front, Off };

class Material {
  public:
    using Value = std::variant<float, glm::vec4, Color, std::shared_ptr<Texture>>;

    explicit Material(std::string shader = "lit") : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void setShader(std::string shader) {
        shader_ = std::move(shader);
        ++version_;
    }

    void setFloat(const std::string& name, float v) { set(name, v); }
    void setVector(const std::string& name, const glm::vec4& v) { set(name, v); }
    void setColor(const std::string& name, const Color& c) { set(name, c); }
    void setTexture(const std::string& name, std::shared_ptr<Texture> t) {
        set(name, std::move(t));
    }
    float getFloat(const std::string& name, float fallback = 0) const;
    glm::vec4 getVector(const std::string& name, const glm::vec4& fallback = glm::vec4(0)) const;
    Color getColor(const std::string& name, const Color& fallback = Color::white()) const;
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    bool has(const std::string& name) const { return properties_.count(name) != 0; }
    const std::map<std::string, Value>& properties() const { return properties_; }

    // Shorthands for "_Color" and "_MainTex".
    Color color() const { return getColor("_Color"); }
    void setColor(const Color& c) { setColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> t) { setTexture("_MainTex", std::move(t)); }

    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    bool depthTest = true;
    // Draw order bucket: below 2500 opaque front to back, from 2500 sorted back to front.
    int renderQueue = 2000;
    std::string name;

    std::uint64_t version() const { return version_; }

  private:
    void set(const std::string& name, Value v) {
        properties_[name] = std::move(v);
        ++version_;
    }
    std::string shader_;
    std::map<std::string, Value> properties_;
    std::uint64_t version_ = 1;
};

}  // namespace qv
