/*
 * Registers the one live UI root, maps its layer canvases and hands out the objects that hang on
 * them. onCreate must run first, because it fills the layer map from the template's fields;
 * CanvasOf, RootLayer and SafeLayer go through that map and yield null for a layer without a
 * canvas. Until CreateCommonComponent has placed the shared items, the calls that use them do
 * nothing. Song-list objects are borrowed from the disabled canvas and returned to it by
 * reparenting.
 */
#include "ui/ui_root.h"

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "core/provided.h"
#include "data/constant_data.h"
#include "platform/base/log.h"
#include "platform/base/preferences.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/ui_screen.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "services/ad_banner_item.h"
#include "ui/common/click_effect_manager.h"
#include "ui/common/ui_common_return.h"
#include "ui/common/ui_fps.h"
#include "ui/common/ui_mask.h"
#include "ui/common_items.h"
#include "ui/loading_screen.h"
#include "ui/song_group_card_maker.h"
#include "ui/ui_control.h"
#include "ui/window.h"

namespace qv::game {
namespace {

struct UIRootStatics {
    Ref<UIRoot> msInstance;
};

UIRootStatics& rootStatics() {
    return GameContext::current().statics<UIRootStatics>(typeid(UIRootStatics));
}

}  // namespace

UIRoot::UIRoot() = default;

UIRoot::~UIRoot() = default;

UIRoot* UIRoot::Instance() {
    if (!GameContext::exists()) return nullptr;
    return rootStatics().msInstance.get();
}

void UIRoot::onCreate() {
    // A second copy returns before isLive_ is set, so its own onDestroy leaves the live root's
    // registration alone.
    if (UIRoot* live = Instance(); live && live != this) {
        world().destroy(object());
        GameLog::Warn("WindowsRoot has exist! Destorying self");
        return;
    }
    rootStatics().msInstance = this;
    isLive_ = true;
    object().setKeepAcrossLoads(true);
    AdoptUiLayer(object());

    mAllUICanvas = {{ECanvasLayer::MainDisable, mDisableCanevas},
                    {ECanvasLayer::SubWindow, mSubWindowCanvas},
                    {ECanvasLayer::Main, mMainCanvas},
                    {ECanvasLayer::Common, mCommonCanvas},
                    {ECanvasLayer::Popup, mPopupCanvas},
                    {ECanvasLayer::MessageBox, mMsgBoxCanvas},
                    {ECanvasLayer::Guide, mGuideCanvas}};

    // A screen relatively wider than the reference scales by its height.
    glm::vec2 screen = world().service<UiScreen>().pixelSize();
    // Were the reference ratio 1.78, a 2400 by 1080 screen (2.22) would switch to matching by
    // height, while a 1024 by 768 one (1.33) would keep the template's setting. The test on the
    // height comes first to avoid dividing by zero.
    if (screen.y > 0 && screen.x / screen.y > ConstantData::Width / ConstantData::Height) {
        for (auto& [layer, canvas] : mAllUICanvas)
            if (canvas)
                if (auto* scaler = canvas->object().getComponent<CanvasScaler>())
                    scaler->matchWidthOrHeight = 1;
    }

    ClickEffectManager::Instance().InitEffect();
    GameLog::Info("WindowsRoot Awake");
}

void UIRoot::onDestroy() {
    // A duplicate never became live, and the context that holds the statics may already be gone.
    if (!isLive_ || !GameContext::exists()) return;
    auto& s = rootStatics();
    // An empty reference is reset as well; one that points to another root is kept.
    if (s.msInstance.get() == this || !s.msInstance) s.msInstance = Ref<UIRoot>();
}

Camera* UIRoot::MainUICamera() {
    // While the reference is empty, each call searches by name again, so a camera made later is
    // still found.
    if (!mCamera) {
        if (Object* found = world().findByName("UICamera")) mCamera = found->getComponent<Camera>();
    }
    if (!mCamera) log::info("UIRoot.MainUICamera is null.");
    return mCamera.get();
}

Canvas* UIRoot::CanvasOf(ECanvasLayer layer) const {
    auto it = mAllUICanvas.find(layer);
    return it == mAllUICanvas.end() ? nullptr : it->second.get();
}

Object* UIRoot::RootLayer(ECanvasLayer layer) const {
    Canvas* canvas = CanvasOf(layer);
    return canvas ? &canvas->object() : nullptr;
}

Object* UIRoot::SafeLayer(ECanvasLayer layer) const {
    Object* root = RootLayer(layer);
    return root ? root->find("SafeArea") : nullptr;
}

std::vector<Object*> UIRoot::CommonItemObjects() const {
    std::vector<Object*> objects;
    const UIItem* items[] = {ResourceBar(), MainMenu(), CommonReturn()};
    // Skips both items that were never made and items whose object is gone, so callers get no null
    // entries.
    for (const UIItem* item : items)
        if (Object* o = item ? item->SelfObject() : nullptr) objects.push_back(o);
    return objects;
}

void UIRoot::CreateCommonComponent() {
    Object* commonSafe = SafeLayer(ECanvasLayer::Common);
    Object* guide = RootLayer(ECanvasLayer::Guide);
    // Without a registered maker the bar and the menu are not assigned, hence the null checks
    // further down.
    if (CommonItemMaker* maker = provided<CommonItemMaker>("UIRoot::CreateCommonComponent")) {
        mResourceBar = maker->MakeCurrencyBar(commonSafe);
        mMainMenu = maker->MakeMainMenu(commonSafe);
    }
    mCommonReturn = UIItem::Make<UICommonReturn>(RootLayer(ECanvasLayer::Common));
    if (CommonItemMaker* maker = provided<CommonItemMaker>("UIRoot::CreateCommonComponent"))
        mQuolm = maker->MakeLanguageWidget(guide);
    mMask = UIItem::Make<UIMask>(guide);
    mFps = UIItem::Make<UIFps>(guide);
    // Make always returns an item, so the back button and the frame-rate label need no such check,
    // unlike what the maker returns.
    if (mResourceBar) mResourceBar->SetActive(false);
    if (mMainMenu) mMainMenu->SetActive(false);
    mCommonReturn->SetActive(false);
    // The debug setting "showFps" (1: on) decides whether the frame rate shows.
    mFps->SetActive(GameContext::current().preferences().getInt("showFps", 0) == 1);
    mCommonComponentExists = true;
}

void UIRoot::DestroyCommonComponent() {
    // The pointers are kept, so the getters go on returning the closed items;
    // CommonComponentExists tells the two states apart.
    if (mResourceBar) mResourceBar->Close();
    if (mMainMenu) mMainMenu->Close();
    if (mCommonReturn) mCommonReturn->Close();
    mCommonComponentExists = false;
}

void UIRoot::AddMessageListener() {
    if (mResourceBar) mResourceBar->AddMessageListener();
}

void UIRoot::PutOnCanvas(ECanvasLayer dest, Object* target) {
    if (!target) return;
    if (Object* safe = SafeLayer(dest)) target->setParent(safe, true);
}

void UIRoot::UpdateResource(int option) {
    GlobalFunc::SendMessage(this, kFilterUI, EMessageType::UpdateResource, option);
}

void UIRoot::ShowLoading(bool show) {
    if (LoadingScreen* screen = provided<LoadingScreen>("UIRoot::ShowLoading")) screen->Show(show);
}

void UIRoot::SetMainActivityWindow(const std::shared_ptr<IWindow>& window) {
    // Being static, this can be called with no root alive; the window is then simply not passed
    // on.
    UIRoot* root = Instance();
    if (root && root->mMainMenu) root->mMainMenu->SetActivityWindow(window);
}

// Resolves the cached id first and searches by path only when that yields no object. A miss is not
// stored, so the next call searches again. Because the id follows the object, a banner that was
// moved out of the disabled canvas is still found, where a search by path would miss it.
Object* UIRoot::disabledChild(ObjectId& cache, const char* path) {
    if (Object* known = world().get(cache)) return known;
    Object* disabled = RootLayer(ECanvasLayer::MainDisable);
    Object* found = disabled ? disabled->find(path) : nullptr;
    if (found) cache = found->id();
    return found;
}

Object* UIRoot::DisSafeArea() {
    return disabledChild(disSafeArea, "SafeArea");
}

Object* UIRoot::GetinsertWeapon() {
    return disabledChild(uiinsert, "SafeArea/songinsert");
}

Object* UIRoot::GetAdBanner() {
    return disabledChild(adbanner, "SafeArea/songadbanner");
}

void UIRoot::SetBannerData(const AdBannerCache* data) {
    if (!data) return;
    Object* card = GetAdBanner();
    if (!card) return;
    // Set as soon as the banner object is found, even when it carries no AdBannerItem to fill.
    initBannerData = true;
    if (auto* item = card->getComponentInChildren<AdBannerItem>(true)) {
        item->InitBanner(*data);
        item->showPlacement = "btn_main_pelkad";
    }
}

void UIRoot::RecycleBanner() {
    // Reads the cached id without searching: a banner that GetAdBanner never fetched has not left
    // its place.
    Object* card = world().get(adbanner);
    if (!card) return;
    if (Object* park = DisSafeArea()) card->setParent(park, true);
}

Object* UIRoot::GetSongGroupGameObject() {
    Object* pool = disabledChild(songgroupPool, "SafeArea/songgroups");
    if (!pool) return nullptr;
    // The card stays the pool's first child until the caller moves it, so two calls in a row
    // without a move return the same card.
    if (!pool->children().empty()) return pool->children().front();
    SongGroupCardMaker* maker = provided<SongGroupCardMaker>("UIRoot::GetSongGroupGameObject");
    return maker ? maker->MakeCard(pool) : nullptr;
}

void UIRoot::SetSongGroupGameObject(Object* tf) {
    if (!tf) return;
    if (Object* pool = disabledChild(songgroupPool, "SafeArea/songgroups"))
        tf->setParent(pool, true);
}

}  // namespace qv::game
