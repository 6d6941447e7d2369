#pragma once
// A texture as the game sees it: CPU pixels plus a version. The renderer
// uploads (again) whenever the version moves on; nothing outside render/ ever
// touches the GPU. Render targets have no CPU pixels.
//
// Texture coordinates: (0, 0) is the top-left of the picture, the first row of
// pixels(); v grows downwards. Render targets (camera targets, blur captures)
// follow the same rule, so any texture can be shown the same way.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/gpu_slot.h"

namespace qv {

enum class PixelFormat { Rgba8, R8 };
enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

class Texture {
  public:
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba8);
    static std::shared_ptr<Texture> renderTarget(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    bool isRenderTarget() const { return renderTarget_; }
    int bytesPerPixel() const { return format_ == PixelFormat::Rgba8 ? 4 : 1; }

    // Row-major, top row first, bytesPerPixel() bytes a pixel.
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Call after changing pixels() so the renderer uploads again.
    void touch() { ++version_; }
    std::uint64_t version() const { return version_; }
    void resize(int width, int height);

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;
    std::string name;  // for logs

    // Renderer-owned GPU object; leave alone.
    mutable GpuSlot gpu;

  private:
    int width_;
    int height_;
    PixelFormat format_;
    bool renderTarget_ = false;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace qv
