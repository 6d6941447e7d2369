#pragma once
// The renderer's GPU side, one per context: programs, the texture and mesh
// copies kept in their GpuSlots, the stream buffer for merged draws and the
// small fixed objects the passes need. GL names appear as plain integers here
// so that no GL header leaves render's sources.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/gpu_slot.h"
#include "platform/render/mesh.h"
#include "platform/render/render_stats.h"
#include "platform/render/texture.h"

namespace qv {
struct ShaderSource;
}

namespace qv::gl {

enum class UniformKind { Float, Vec4, Sampler };

struct MaterialUniform {
    std::string name;
    int location = -1;
    UniformKind kind = UniformKind::Vec4;
    int unit = 0;  // samplers: texture unit
    glm::vec4 fallback{1};
};

struct Program {
    unsigned id = 0;
    std::string name;
    int model = -1;         // mat4 qv_Model
    int normalMatrix = -1;  // mat3 qv_NormalMatrix
    int fogToBlack = -1;    // float qv_FogToBlack
    int source = -1;        // internal passes: sampler qv_Source
    int sourceRect = -1;    // vec4 qv_SourceRect
    int step = -1;          // vec2 qv_Step
    std::vector<MaterialUniform> uniforms;
};

// Vertex and index buffers of one mesh, uploaded when its version moves on.
struct MeshBuffers final : GpuObject {
    ~MeshBuffers() override;
    unsigned vao = 0, vbo = 0, ibo = 0;
    std::uint64_t version = 0;
    std::uint32_t generation = 0;
    std::size_t vertexBytes = 0, indexBytes = 0;  // allocated sizes
};

// A texture object; render targets also own a framebuffer and a depth buffer.
struct TextureObject final : GpuObject {
    ~TextureObject() override;
    unsigned texture = 0, framebuffer = 0, depth = 0;
    int width = 0, height = 0;
    std::uint64_t version = 0;
    std::uint32_t generation = 0;
    bool mipmaps = false;
};

class Device {
  public:
    // The device of the current context, made on first use; null when no
    // context is alive.
    static Device* get();
    // Deletes the device's own objects; the context is about to go.
    static void release();

    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // A material shader by name; unknown names fall back to "unlit".
    const Program& program(std::string_view shader);
    const Program& skyClear() { return *skyClear_; }
    const Program& present() { return *present_; }
    const Program& blur() { return *blur_; }

    // GL texture name, uploading or allocating first as needed.
    unsigned texture(const Texture& texture, RenderStats& stats);
    // Framebuffer of a render target texture (allocated at its current size).
    TextureObject& renderTarget(const Texture& texture, RenderStats& stats);
    unsigned whiteTexture() const { return white_; }

    const MeshBuffers& mesh(const Mesh& mesh, RenderStats& stats);
    // Replaces the stream buffer's contents and leaves its vertex array bound.
    void uploadStream(const std::vector<Vertex>& vertices,
                      const std::vector<std::uint32_t>& indices);
    unsigned streamVao() const { return streamVao_; }
    unsigned emptyVao() const { return emptyVao_; }
    unsigned frameBlock() const { return frameUbo_; }
    int maxSamples() const { return maxSamples_; }

  private:
    Device();
    std::unique_ptr<Program> build(const ShaderSource& source);

    std::uint32_t generation_;
    std::unordered_map<std::string, std::unique_ptr<Program>> programs_;
    std::unique_ptr<Program> skyClear_, present_, blur_;
    unsigned white_ = 0;
    unsigned streamVao_ = 0, streamVbo_ = 0, streamIbo_ = 0;
    std::size_t streamVertexBytes_ = 0, streamIndexBytes_ = 0;
    unsigned emptyVao_ = 0;
    unsigned frameUbo_ = 0;
    int maxSamples_ = 0;
};

// Binds the vertex layout of qv::Vertex to the bound array buffer.
void setVertexLayout();

}  // namespace qv::gl
