#pragma once
// A GLES 3 context with no window or display (EGL, surfaceless), for tests and
// for offscreen runs where the window system offers none. Draw into the
// renderer's offscreen frame; there is no default framebuffer to show.

#include <memory>

namespace qv {

class HeadlessGlContext {
  public:
    // None (and a logged reason) when the platform cannot make one.
    static std::unique_ptr<HeadlessGlContext> create();
    ~HeadlessGlContext();
    HeadlessGlContext(const HeadlessGlContext&) = delete;
    HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

    void makeCurrent();

  private:
    HeadlessGlContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace qv
