#include "platform/render/render_context.h"

#include "platform/render/gl_device.h"

namespace qv {
namespace {
std::uint32_t generation = 0;
bool alive = false;
}  // namespace

void renderContextCreated() {
    ++generation;
    alive = true;
}

void renderContextDestroyed() {
    // GPU objects held by the device go while the context still exists.
    gl::Device::release();
    alive = false;
}

bool renderContextAlive() {
    return alive;
}
std::uint32_t renderContextGeneration() {
    return generation;
}

}  // namespace qv
