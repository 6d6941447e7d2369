/*
 * Creates and owns an EGL context for GLES 3 that has no surface. create() picks a display, makes
 * the context, makes it current and then announces it through renderContextCreated(). The
 * destructor goes the opposite way, announcing the end while the context is still current.
 */
#include "platform/render/headless_gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

#include "platform/base/log.h"
#include "platform/render/render_context.h"

namespace qv {
namespace {

// Prefers Mesa's surfaceless platform, which needs no window system, and falls back to the default
// display. The extension string is null where EGL has no client extensions, hence the check before
// strstr.
EGLDisplay openDisplay() {
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay && extensions &&
        std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay display =
            getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) return display;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

std::unique_ptr<HeadlessGlContext> HeadlessGlContext::create() {
    EGLDisplay display = openDisplay();
    EGLint major = 0, minor = 0;
    // The order matters: eglInitialize runs only on a real display.
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        log::error("render: no EGL display for a headless context (0x{:x})", eglGetError());
        return nullptr;
    }
    // eglCreateContext makes a context for the API bound on this thread, so this has to come
    // first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &configs);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                        EGL_NONE};
    // No surface is ever made, so a missing config is no obstacle where EGL accepts contexts
    // without one.
    EGLContext context = eglCreateContext(display, configs ? config : EGL_NO_CONFIG_KHR,
                                          EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        log::error("render: cannot create a headless GLES 3 context (0x{:x})", eglGetError());
        eglTerminate(display);
        return nullptr;
    }
    std::unique_ptr<HeadlessGlContext> result(new HeadlessGlContext());
    result->display_ = display;
    result->context_ = context;
    // Current before it is announced, so that GL calls made from then on have a context to work
    // in.
    result->makeCurrent();
    renderContextCreated();
    return result;
}

void HeadlessGlContext::makeCurrent() {
    // Binding without surfaces relies on EGL's surfaceless context support; a failure is logged
    // and not reported to the caller.
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
        log::error("render: cannot make the headless context current (0x{:x})", eglGetError());
}

HeadlessGlContext::~HeadlessGlContext() {
    // Another context may be current by now, and GL names must be deleted in the one that owns
    // them.
    makeCurrent();
    renderContextDestroyed();
    // Released first, because EGL puts off destroying a context that is still current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    // The display stays initialised: EGL shares it process-wide and other
    // contexts (a window's) may still use it.
}

}  // namespace qv
