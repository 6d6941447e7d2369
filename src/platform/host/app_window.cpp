#include "platform/host/app_window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/log.h"
#include "platform/render/headless_gl_context.h"
#include "platform/render/letterbox.h"
#include "platform/render/render_context.h"

namespace qv {

// The two flags tell which SDL subsystems this window still has to quit. They must match what was
// started, because the destructor also runs when open() fails halfway.
struct AppWindow::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<HeadlessGlContext> headless;
    bool sdlVideo = false;
    bool sdlEvents = false;
};

namespace {

// The largest reference-shaped window that fits the display with some room.
glm::ivec2 fitDisplay() {
    SDL_Rect usable{0, 0, 0, 0};
    // A fixed size serves when the display cannot be measured.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {540, 960};
    // The tighter of height and width decides, leaving 8% of it free, and the window is never
    // enlarged beyond the reference size.
    float scale =
        std::min({usable.h * 0.92f / kReferenceSize.y, usable.w * 0.92f / kReferenceSize.x, 1.0f});
    // Clearing the lowest bit makes the size even: 561 becomes 560.
    int w = static_cast<int>(kReferenceSize.x * scale) & ~1;
    int h = static_cast<int>(kReferenceSize.y * scale) & ~1;
    return {std::max(w, 180), std::max(h, 320)};
}

// Whether SDL's video driver puts windows on a screen: its stand-ins for
// running without one do not.
bool showsOnScreen() {
    // Null until the video subsystem is running, so this is asked only after it has started.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

AppWindow::AppWindow(const WindowOptions& options) : options_(options) {}

std::unique_ptr<AppWindow> AppWindow::open(const WindowOptions& options) {
    std::unique_ptr<AppWindow> app(new AppWindow(options));
    app->native_ = std::make_unique<Native>();
    Native& n = *app->native_;
    // SDL picks its video driver during initialisation, so the hint has to come first.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Offscreen, the options are the only source of the size, so it must be positive from here on.
    if (app->options_.offscreen && (app->options_.size.x <= 0 || app->options_.size.y <= 0))
        app->options_.size = {1080, 1920};

    const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (video && !options.offscreen && !showsOnScreen()) {
        // With no display SDL falls back to a driver that shows nothing: a game
        // played there would be unseen, and spend the player's one-time story.
        log::error(
            "host: there is no display to show the game on (video driver \"{}\"); start it "
            "in a desktop session, or set DISPLAY or WAYLAND_DISPLAY",
            SDL_GetCurrentVideoDriver());
        // sdlVideo is not set yet, so the destructor would not quit the subsystem.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (video) {
        n.sdlVideo = true;
        // SDL reads these attributes when it creates the window and context, so they are set
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        // The renderer draws into its own buffers; the window needs colour only.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        glm::ivec2 size = app->options_.size;
        if (size.x <= 0 || size.y <= 0) size = fitDisplay();
        // With high DPI allowed, the drawable can have more pixels than the window has units,
        // which is why windowSize and drawableSize are separate.
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.offscreen)
            flags |= SDL_WINDOW_HIDDEN;
        else if (options.resizable)
            flags |= SDL_WINDOW_RESIZABLE;
        n.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
        if (n.window) {
            SDL_SetWindowMinimumSize(n.window, 180, 320);
            n.context = SDL_GL_CreateContext(n.window);
            if (n.context) {
                SDL_GL_MakeCurrent(n.window, n.context);
                // Typing goes to the game only while a text field asks for it.
                SDL_StopTextInput();
                // -1 asks for adaptive vsync, which lets a late frame swap at once; where that is
                // unsupported, plain vsync is used.
                if (!options.offscreen && options.vsync && SDL_GL_SetSwapInterval(-1) != 0)
                    SDL_GL_SetSwapInterval(1);
                // Nobody watches an offscreen window, so its swaps do not wait for a display.
                if (options.offscreen) SDL_GL_SetSwapInterval(0);
                renderContextCreated();
                return app;
            }
            log::warn("host: no GLES 3 context: {}", SDL_GetError());
            SDL_DestroyWindow(n.window);
            // Cleared, as sdlVideo is below, so the destructor does not release it a second time.
            n.window = nullptr;
        } else {
            log::warn("host: no window: {}", SDL_GetError());
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        n.sdlVideo = false;
    } else {
        log::warn("host: no video: {}", SDL_GetError());
    }
    // A visible game needs a real window, so only offscreen runs go on to the fallback.
    if (!options.offscreen) return nullptr;

    // Offscreen without SDL video: a headless context, and SDL for events only.
    n.headless = HeadlessGlContext::create();
    if (!n.headless) return nullptr;
    // A failure here is tolerated: the window still opens, and the destructor has no events
    // subsystem to quit.
    n.sdlEvents = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    log::info("host: offscreen on a headless context");
    return app;
}

AppWindow::~AppWindow() {
    if (!native_) return;
    Native& n = *native_;
    if (n.context) {
        // The context is current while renderContextDestroyed runs, and is deleted only
        // afterwards. The window follows, and the SDL subsystems go last because the others depend
        // on them.
        SDL_GL_MakeCurrent(n.window, n.context);
        renderContextDestroyed();
        SDL_GL_DeleteContext(n.context);
    }
    if (n.window) SDL_DestroyWindow(n.window);
    n.headless.reset();
    if (n.sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (n.sdlEvents) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

glm::ivec2 AppWindow::windowSize() const {
    if (options_.offscreen || !native_->window) return options_.size;
    int w = 0, h = 0;
    SDL_GetWindowSize(native_->window, &w, &h);
    return {w, h};
}

glm::ivec2 AppWindow::drawableSize() const {
    if (options_.offscreen || !native_->window) return options_.size;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(native_->window, &w, &h);
    return {w, h};
}

glm::ivec4 AppWindow::viewport() const {
    return letterbox(drawableSize());
}

FrameTarget AppWindow::frameTarget() const {
    FrameTarget target;
    target.drawableSize = drawableSize();
    target.viewport = viewport();
    target.present = !options_.offscreen;
    return target;
}

void AppWindow::present() {
    if (!options_.offscreen && native_->window) SDL_GL_SwapWindow(native_->window);
}

glm::vec2 AppWindow::windowToReference(glm::vec2 p) const {
    // At least 1 in each direction, so a window reported with zero size does not cause a division
    // by zero.
    glm::vec2 window = glm::max(glm::vec2(windowSize()), glm::vec2(1));
    return normalizedToReference(p / window);
}

glm::vec2 AppWindow::normalizedToReference(glm::vec2 fraction) const {
    glm::vec2 drawable(drawableSize());
    // Fractions count down from the top while drawable pixels count up from the bottom, hence the
    // flip. In a 540 x 960 window with a 1080 x 1920 drawable, the point (135, 240) is the
    // fraction (0.25, 0.25) and the pixel (270, 1440).
    glm::vec2 pixels(fraction.x * drawable.x, (1 - fraction.y) * drawable.y);
    return toReference(pixels, viewport());
}

void AppWindow::fillScreenFacts(DeviceFacts& facts) const {
    if (options_.offscreen) {
        facts.screenWidth = options_.size.x;
        facts.screenHeight = options_.size.y;
        return;
    }
    SDL_Rect bounds{0, 0, 0, 0};
    // SDL returns a negative index on failure, and the calls below then use display 0. A query
    // that fails leaves the facts as the caller passed them.
    int display = native_->window ? SDL_GetWindowDisplayIndex(native_->window) : 0;
    if (SDL_GetDisplayBounds(std::max(display, 0), &bounds) == 0) {
        facts.screenWidth = bounds.w;
        facts.screenHeight = bounds.h;
    }
    float dpi = 0;
    if (SDL_GetDisplayDPI(std::max(display, 0), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        facts.dpi = dpi;
}

void AppWindow::setTitle(const std::string& title) {
    if (native_->window) SDL_SetWindowTitle(native_->window, title.c_str());
}

}  // namespace qv
