/*
 * Starts the application, advances it frame by frame and takes it down again. Each stage of
 * start() builds on earlier ones, and the first failure ends it with a message; an empty string
 * means success. Frames then come in two ways: frame() goes through the host loop, which has a
 * beforeStep hook, while step() does nearly the same chores by hand and moves the world by an
 * exact time. Both paths share the message queue, the HTTP client and the save-fault notice, so a
 * chore added to one usually belongs in the other.
 */
#include "app/app.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "app/content_root.h"
#include "app/register_components.h"
#include "app/window_keys.h"
#include "core/game_context.h"
#include "data/ui_localization.h"
#include "flow/global_func.h"
#include "flow/lower_part_interfaces.h"
#include "level/run/game_scene.h"
#include "platform/anim/animation_library.h"
#include "platform/audio/audio_system.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/canvas/sprite_atlas.h"
#include "platform/canvas/ui_fonts.h"
#include "platform/canvas/ui_screen.h"
#include "platform/canvas/ui_sprites.h"
#include "platform/host/app_window.h"
#include "platform/host/host_loop.h"
#include "platform/render/font/font_library.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/touch_input.h"
#include "songimport/video/download_install.h"
#include "songlist/prelevel/play_game_wnd.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/layout/test_size.h"

namespace qv {
namespace {

// The separator depends on the text so far being empty, so "a" and "b" give "a", a newline, then
// "b", with none at either end.
std::string joinErrors(const std::vector<std::string>& errors) {
    std::string text;
    for (const auto& e : errors) text += (text.empty() ? "" : "\n") + e;
    return text;
}

// Why nothing can be saved in `folder` (full, read-only, not ours): the
// system's reason for a small test write there.
std::string writeFault(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / ".write-check";
    // Cleared first, so an older failure cannot be reported as this one. If the test write
    // succeeds, the general reason below stands.
    errno = 0;
    std::string reason = "the preferences store cannot be opened";
    {
        // The inner block closes the stream before the file is removed, which some systems
        // require.
        std::ofstream out(probe, std::ios::binary);
        const std::string block(64 * 1024, '\0');  // bytes: more than a commit needs
        if (out) out.write(block.data(), static_cast<std::streamsize>(block.size()));
        // Small writes can sit in the stream's buffer; flushing brings a full disk to light while
        // errno can still be read.
        if (out) out.flush();
        if (!out && errno != 0) reason = std::strerror(errno);
    }
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    return reason;
}

}  // namespace

std::unique_ptr<App> App::create(const AppOptions& options, const AppMode& mode,
                                 std::string& error) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<App> app(new App());
    error = app->start(options, mode);
    // Returning here destroys a partly started App, which is why the destructor tests world_ and
    // preferences_ before using them.
    if (!error.empty()) return nullptr;
    return app;
}

App::~App() {
    if (world_) world_->broadcastQuit();
    // The world goes first: its components may still use game singletons as
    // they are destroyed. Then the singletons, then the rest.
    loop_.reset();
    // The loop was built on references to the window and this world, so it has to be gone by now.
    world_.reset();
    context_.reset();
    // Flushed last, so that values stored while the world and the context were being destroyed are
    // included.
    if (preferences_) preferences_->flush();
}

std::string App::start(const AppOptions& options, const AppMode& mode) {
    mode_ = mode;
    clock_ = mode.clock ? mode.clock : std::make_shared<SystemClock>();
    contentRoot_ = mode.contentRoot.empty() ? findContentRoot() : mode.contentRoot;

    std::vector<std::string> overrides;
    for (const auto& [key, value] : options.settings) overrides.push_back(key + "=" + value);
    if (auto errors = settings_.load(contentRoot_ / "settings.ini", overrides); !errors.empty())
        return joinErrors(errors);

    dataDir_ = qv::dataDir(options.dataDir);
    if (!makeDirs(dataDir_))
        return fmt::format("cannot create the data folder {}", dataDir_.string());
    preferences_ = std::make_unique<Preferences>(dataDir_);
    // Playing on without a store would lose the whole session's progress:
    // stop before anything is written, and leave the folder as it is.
    if (std::error_code ec; std::filesystem::is_directory(preferences_->file(), ec))
        return fmt::format(
            "cannot save in the data folder {}: {} is a folder, not the preferences file; move it "
            "away or choose another folder with --data-dir",
            dataDir_.string(), preferences_->file().string());
    if (!preferences_->persistent())
        return fmt::format(
            "cannot save in the data folder {} ({}); free some space there, make it writable "
            "or choose another folder with --data-dir",
            dataDir_.string(), writeFault(dataDir_));
    // Writes cut short by a kill or a crash leave their temporaries behind;
    // the saved file beside each is whole, so they are only clutter.
    if (const int removed = removeStaleTemporaries(dataDir_); removed > 0)
        log::info("Removed {} unfinished temporary files from {}", removed, dataDir_.string());
    // Only part of the facts: those about the screen are filled in once the window is open.
    device_ = DeviceFacts::detect();

    registerAllComponents();
    http_ = std::make_unique<HttpClient>();
    templates_ = std::make_unique<TemplateLibrary>(contentRoot_);

    WindowOptions windowOptions;
    windowOptions.offscreen = mode.offscreen;
    windowOptions.size = mode.frameSize;
    window_ = AppWindow::open(windowOptions);
    if (!window_) return "cannot open a window or an OpenGL ES 3 context (see the log above)";
    window_->fillScreenFacts(device_);

    // Set before the world exists, so the choice is in place before any of its services can be
    // asked for.
    AudioSystem::setSimulatedByDefault(mode.simulatedAudio);
    world_ = std::make_unique<World>();
    loop_ = std::make_unique<HostLoop>(*window_, *world_);
    // A given seed makes runs repeatable. Without one the seed is the tick count of clock_, which
    // may be the clock supplied by the mode.
    random_.reseed(
        mode.seed.value_or(static_cast<std::uint64_t>(clock_->now().time_since_epoch().count())));
    // The context gets plain pointers into this App, which keeps ownership; the destructor
    // therefore resets context_ before the remaining members go.
    GameServices services;
    services.world = world_.get();
    services.preferences = preferences_.get();
    services.settings = &settings_;
    services.templates = templates_.get();
    services.messages = &messages_;
    services.http = http_.get();
    services.device = &device_;
    services.clock = clock_.get();
    services.random = &random_;
    services.contentRoot = contentRoot_;
    services.dataDir = dataDir_;
    context_ = std::make_unique<game::GameContext>(std::move(services));
    game::InstallPlayGameWnd();
    game::ProvideLowerPartInterfaces();
    game::InstallVideoDownload(*world_, *http_, settings_.getString("video_media_url"), dataDir_);
    loop_->input().debugKeys = settings_.getBool("debug_keys");
    loop_->input().callbacks.pause = [this](bool paused) { setPaused(paused); };
    loop_->input().callbacks.debugKey = [this](const KeyEvent& key) {
        // Acts on the press alone; the release of the same key is dropped.
        if (!key.down) return;
        game::TestSize::OnDebugKey(*world_, key.name);
        if (game::GameScene::Instance()) game::GameScene::Instance()->OnDebugKey(key.name);
    };
    wireWindowKeys(loop_->input(), *world_);
    loop_->beforeStep = [this] {
        followTextFocus(loop_->input(), *world_);
        // The viewport holds x, y, width and height, so z and w are its size in pixels.
        world_->service<UiScreen>().setPixelSize(
            glm::vec2(window_->viewport().z, window_->viewport().w));
        messages_.step();
        http_->poll();
        reportSaveFault();
    };

    world_->service<AnimationLibrary>().setRoot(contentRoot_);
    // UI text and 3D text lay out with one font library: fonts load once.
    auto fonts = std::make_shared<FontLibrary>();
    world_->service<UiFonts>().setLibrary(fonts);
    world_->service<TextMeshFonts>().setLibrary(fonts);
    if (auto sprites = contentRoot_ / "sprites"; std::filesystem::is_directory(sprites))
        world_->service<UiSprites>().add(SpriteAtlas::loadFolder(sprites.string()));

    auto& scenes = world_->service<SceneManager>();
    scenes.setTemplates(*templates_);
    auto load = scenes.loadScene(mode.startScene);
    world_->step(0);  // scene loads take effect at the frame's end
    // The outcome is read only after the step above, because the load has not taken effect before
    // it.
    if (load.failed()) return load.error();
    return {};
}

Renderer& App::renderer() {
    return world_->service<Renderer>();
}

bool App::frame() {
    // The loop runs first, so a quit requested during this frame ends it at once. The test is
    // whether a code exists, not its value: exit code 0 also stops the game.
    return loop_->frame() && !exitCode();
}

std::optional<int> App::exitCode() const {
    return game::GlobalFunc::QuitRequested();
}

std::string App::openScene(const std::string& name) {
    for (Object* root : world_->roots())
        if (!root->destroyed()) world_->destroy(*root);
    auto load = world_->service<SceneManager>().loadScene(name);
    // This is App::step, so waiting messages and HTTP results are handled too, before the new
    // scene takes effect.
    step(0);
    return load.failed() ? load.error() : std::string();
}

void App::step(double seconds) {
    world_->service<UiScreen>().setPixelSize(
        glm::vec2(window_->viewport().z, window_->viewport().w));
    messages_.step();
    http_->poll();
    reportSaveFault();
    // Sound is moved on by the same amount as the world, so the two stay in step without real time
    // passing.
    world_->service<AudioSystem>().advance(seconds);
    world_->step(seconds);
}

void App::reportSaveFault() {
    // Every few seconds while it lasts: one notice can pass unseen mid-level.
    constexpr auto kRepeat = std::chrono::seconds(20);
    if (!preferences_->saveFault()) {
        // Forgetting the last notice lets a new fault show at once. With notices at 0 s, a fault
        // still there at 19 s stays quiet and one at 20 s shows again; if it clears at 5 s and
        // returns at 6 s, it shows at 6 s.
        saveFaultShown_.reset();
        return;
    }
    const WallTime now = clock_->now();
    if (saveFaultShown_ && now - *saveFaultShown_ < kRepeat) return;
    saveFaultShown_ = now;
    game::HintBoxWnd::Show(game::UILocalization::Name("save_failed"));
}

void App::setPaused(bool paused) {
    // Repeated calls with the same state stop here, so components hear one broadcast per change.
    if (paused == paused_) return;
    paused_ = paused;
    world_->broadcastAppFocus(!paused);
    world_->broadcastAppPause(paused);
    // Comes after the broadcasts, so anything components store in response is written as well.
    if (paused) preferences_->flush();
}

}  // namespace qv
