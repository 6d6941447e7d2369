#pragma once
// The renderer's GPU copy of a CPU resource (mesh buffers, a texture object),
// kept beside the resource so it dies with it. A copied resource starts with an
// empty slot and uploads its own copy when first drawn.

#include <memory>

namespace qv {

class GpuObject {
  public:
    virtual ~GpuObject() = default;
};

class GpuSlot {
  public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        object.reset();
        return *this;
    }
    GpuSlot(GpuSlot&&) noexcept = default;
    GpuSlot& operator=(GpuSlot&&) noexcept = default;

    std::unique_ptr<GpuObject> object;
};

}  // namespace qv
