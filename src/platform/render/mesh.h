#pragma once
// Triangle mesh on the CPU. The renderer uploads it when its version moves on.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/gpu_slot.h"

namespace qv {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 0, 1};
    glm::vec2 uv{0};
    Color color = Color::white();
};

struct Bounds {
    glm::vec3 min{0};
    glm::vec3 max{0};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

class Mesh {
  public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise front faces
    std::string name;

    void clear() {
        vertices.clear();
        indices.clear();
        touch();
    }
    // Call after editing vertices or indices.
    void touch() {
        ++version_;
        boundsValid_ = false;
    }
    std::uint64_t version() const { return version_; }
    const Bounds& bounds() const;
    // Marks a mesh rebuilt every frame (particles, UI): the renderer streams it.
    bool dynamic = false;

    // Renderer-owned GPU buffers; leave alone.
    mutable GpuSlot gpu;

  private:
    std::uint64_t version_ = 1;
    mutable Bounds bounds_;
    mutable bool boundsValid_ = false;
};

}  // namespace qv
