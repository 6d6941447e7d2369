// The facade's shared values, windows, scenes, dialogs, backdrop and sound.

#include "flow/global_func.h"

#include <chrono>

#include "core/quit_request.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "data/song_data_manager.h"
#include "meta/ads/banner_bg_wnd.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "resources/sound_asset_manager.h"
#include "services/ads_manager.h"
#include "ui/backdrop/background_ext_wnd.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/dialogs/message_box_wnd.h"
#include "ui/dialogs/tips_wnd.h"
#include "ui/sound_manager.h"
#include "ui/ui_gradient2.h"
#include "ui/ui_root.h"

namespace qv::game::GlobalFunc {

namespace global_func_detail {
double realSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace global_func_detail

SharedState& state() {
    return GameContext::current().statics<SharedState>(typeid(SharedState));
}

int& loadingTipsIndex() {
    return LoadingWnd::loadingTipsIndex();
}

// ---- windows ----

void ShowLoading(bool show) {
    if (show) {
        if (Window<LoadingWnd>::Exist())
            LoadingWnd::Instance()->Show();
        else
            LoadingWnd::Instance()->Open();
    } else if (Window<LoadingWnd>::Exist()) {
        LoadingWnd::Instance()->Hide();
    }
}

void ShowBannerBg(bool show) {
    if (AdsManager::GetBannerStatus() == AdNetwork::BANNER_STATUS::LOADING) return;
    if (show) {
        if (Window<BannerBgWnd>::Exist())
            BannerBgWnd::Instance()->Show();
        else
            OpenWnd<BannerBgWnd>();
    } else if (Window<BannerBgWnd>::Exist()) {
        BannerBgWnd::Instance()->Hide();
    }
}

void SetTips(const std::string& str) {
    TipsWnd::Instance()->SetText(str);
}

void HideTips() {
    if (Window<TipsWnd>::Exist()) TipsWnd::Instance()->Hide();
}

void ShowChooseBoxWithBlur(const std::string& title, const std::string& msg,
                           const std::string& okStr, const std::string& cancelStr,
                           std::function<void(Object*)> okEvent,
                           std::function<void(Object*)> cancelEvent, bool /*isInGame*/,
                           bool needShowIcon) {
    PreloadWnd([&] {
        MessageBoxWnd::Instance()->Show(title, msg, MessageBoxWnd::Style::OK_CANCLE, okStr,
                                        cancelStr, std::move(okEvent), std::move(cancelEvent),
                                        needShowIcon);
    });
}

void ShowDebugBox(const std::string& msg) {
    MessageBoxWnd::Instance()->Show(msg, MessageBoxWnd::Style::OK, std::string());
}

void ShowToastBox(const std::string& msg) {
    ShowDebugBox(msg);
}

void ChrisBowlView(bool turn) {
    UIRoot* root = UIRoot::Instance();
    if (!root) return;
    if (Object* button = root->object().find("Guild/SafeArea/UIBackToTop")) button->setActive(turn);
}

namespace {

UIGradient2* backdropGradient() {
    Object* backdrop = BackgroundExtWnd::ExtBackground();
    return backdrop ? backdrop->getComponentInChildren<UIGradient2>(true) : nullptr;
}

}  // namespace

void ChangeBackground(int /*page*/) {
    const int tween = ++UIGradient2::tweenId();
    if (UIGradient2* gradient = backdropGradient()) gradient->TweenBackColor(tween, 1.0f);
}

void SetInitBackGround(int /*page*/) {
    if (UIGradient2* gradient = backdropGradient()) gradient->ApplyColor();
}

Object* DuplicatePrefab(const Template& prefab, const std::string& name, Object* parent) {
    Object* copy = prefab.instantiate(GameContext::current().world(), parent);
    if (copy) copy->setName(name);
    return copy;
}

// ---- scenes ----

std::string ScenePath(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return std::string(name);
    return "scenes/" + std::string(name);
}

std::string ActiveSceneName() {
    World& world = GameContext::current().world();
    auto& scenes = world.service<SceneManager>();
    const Scene* scene = scenes.scene(world.defaultSceneId());
    if (!scene) scene = scenes.scene(scenes.activeScene());
    if (!scene) return {};
    const std::string& path = scene->name;
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void LoadScene(std::string_view name) {
    // Memory is freed as it is let go; there is nothing to collect first.
    LoadScene(name, SceneLoadMode::Single);
}

SceneLoad LoadScene(std::string_view name, SceneLoadMode mode) {
    return GameContext::current().world().service<SceneManager>().loadScene(ScenePath(name), mode);
}

bool SetActiveScene(std::string_view name) {
    auto& scenes = GameContext::current().world().service<SceneManager>();
    const Scene* scene = scenes.findScene(ScenePath(name));
    return scene && scenes.setActiveScene(scene->id);
}

void QuitGame(int exitCode) {
    requestQuit(exitCode);
}

std::optional<int> QuitRequested() {
    return quitRequested();
}

// ---- sound ----

void PlaySound(const std::string& soundName, std::function<void()> onPlay) {
    SoundAssetManager::Instance().Preload(
        {soundName}, [soundName, onPlay = std::move(onPlay)](int /*index*/) {
            SoundManager::Instance().PlaySound(soundName, 0, false);
            if (onPlay) onPlay();
        });
}

void PlaySound(const std::string& soundName, float delay, std::function<void()> onPlay) {
    if (delay <= 0) {
        PlaySound(soundName, std::move(onPlay));
        return;
    }
    Timer& timer = Timer::Instance();
    timer.AddTimeEvent(std::make_shared<TimeEvent>(
        CallbackOwner(timer), delay,
        [soundName, onPlay = std::move(onPlay)] { PlaySound(soundName, onPlay); }, 1, 0.0f));
}

void PlayMusic(const std::string& file, bool loop, float startTime) {
    SoundAssetManager::Instance().Preload({file}, [file, loop, startTime](int /*index*/) {
        SoundManager::Instance().PlayMusic(file, loop, startTime);
    });
}

void PlayMusicDIY(const std::string& file, bool loop, float startTime) {
    SoundAssetManager::Instance().PreLoadDIY(
        file, [loop, startTime] { SoundManager::Instance().PlayMusicDIY(loop, startTime); });
}

void StopMusic() {
    SoundManager::Instance().StopMusic();
}

void PlayBackMusic() {
    SoundManager::Instance().SetMusic(DataManager::IsMusicOn() > 0 ? 1.0f : 0.0f);
    const int last = DataManager::LastPlaySongId();
    const SongData* song = SongDataManager::Instance().GetItem(last > 0 ? last : 1001);
    if (song) PlayMusic(song->File, true, 0);
    state().IsPlayBackMusic = true;
}

void StopBackMusic() {
    StopMusic();
    state().IsPlayBackMusic = false;
}

float GetClipTime(const std::string& clipName) {
    ClipPtr clip = SoundAssetManager::Instance().Load(clipName);
    return clip ? static_cast<float>(clip->lengthSeconds()) : 0.0f;
}

}  // namespace qv::game::GlobalFunc
