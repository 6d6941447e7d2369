#pragma once
// The root of the game's UI (template "ui/UIRoot"): the layer canvases by
// ECanvasLayer, each with a child "SafeArea" under which windows and common
// items are placed; the UI camera; the common items that every window's style
// shows or hides (currency bar, main menu, back button) and the pieces that
// are always there (language widget, touch mask, frame-rate label); and a
// disabled canvas whose "SafeArea" parks song-list objects while they are not
// shown. Windows and UI items run their routines on this component. There is
// one UI root per game; a later copy destroys itself.

#include <map>
#include <memory>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "ui/window_style.h"

namespace qv {
class Camera;
class Canvas;
class Object;
}  // namespace qv

namespace qv::game {

class IWindow;
class CurrencyBarItem;
class MainMenuItem;
class UICommonReturn;
class UIItem;
class UIMask;
class UIFps;
class AdBannerCache;

class UIRoot : public Component {
  public:
    UIRoot();
    ~UIRoot() override;

    // The live UI root, or none.
    static UIRoot* Instance();

    bool isFirstLoading = true;

    // The object named "UICamera", found on first use (logs while there is none).
    Camera* MainUICamera();
    Canvas* MainCanvas() const { return mMainCanvas.get(); }
    const std::map<ECanvasLayer, Ref<Canvas>>& AllUICanvas() const { return mAllUICanvas; }
    Canvas* CanvasOf(ECanvasLayer layer) const;
    // The child "SafeArea" of that layer's canvas (looked up at every call).
    Object* SafeLayer(ECanvasLayer layer) const;
    // That layer's canvas object itself.
    Object* RootLayer(ECanvasLayer layer) const;

    bool CommonComponentExists() const { return mCommonComponentExists; }
    CurrencyBarItem* ResourceBar() const { return mResourceBar.get(); }
    MainMenuItem* MainMenu() const { return mMainMenu.get(); }
    UICommonReturn* CommonReturn() const { return mCommonReturn.get(); }
    // The objects of the common items drawn above the window layers: the
    // currency bar, the bottom menu and the back button (those that exist).
    std::vector<Object*> CommonItemObjects() const;
    UIMask* Mask() const { return mMask.get(); }
    UIFps* Fps() const { return mFps.get(); }
    UIItem* Quolm() const { return mQuolm.get(); }

    // Makes the common items, the currency bar, main menu and language
    // widget by the registered CommonItemMaker (ui/common_items.h).
    void CreateCommonComponent();
    void DestroyCommonComponent();
    // The currency bar listens for "UpdateResource" on "UI".
    void AddMessageListener();
    // Moves target under SafeLayer(dest), keeping its world placement.
    void PutOnCanvas(ECanvasLayer dest, Object* target);
    // Sends "UpdateResource" on "UI" with option (an int) at once.
    void UpdateResource(int option);
    // true: shows the loading screen when it is open, else opens it;
    // false: hides it when it is open.
    void ShowLoading(bool show);
    static void SetMainActivityWindow(const std::shared_ptr<IWindow>& window);

    // Holders of the disabled canvas, each looked up once.
    Object* DisSafeArea();
    Object* GetinsertWeapon();
    Object* GetAdBanner();
    void SetBannerData(const AdBannerCache* data);
    void RecycleBanner();
    bool InitBannerData() const { return initBannerData; }  // group 1 carries the banner card
    // The pool of song-group cards ("SafeArea/songgroups" of the disabled
    // canvas): a parked card, else a new one by the registered
    // SongGroupCardMaker (ui/song_group_card_maker.h).
    Object* GetSongGroupGameObject();
    void SetSongGroupGameObject(Object* tf);

    // Set by the template.
    Ref<Canvas> mDisableCanevas, mSubWindowCanvas, mMainCanvas, mPopupCanvas, mMsgBoxCanvas,
        mGuideCanvas, mCommonCanvas;

    void onCreate() override;
    void onDestroy() override;

  private:
    Object* disabledChild(ObjectId& cache, const char* path);

    Ref<Camera> mCamera;
    std::map<ECanvasLayer, Ref<Canvas>> mAllUICanvas;
    bool mCommonComponentExists = false;
    std::shared_ptr<CurrencyBarItem> mResourceBar;
    std::shared_ptr<MainMenuItem> mMainMenu;
    std::shared_ptr<UICommonReturn> mCommonReturn;
    std::shared_ptr<UIMask> mMask;
    std::shared_ptr<UIFps> mFps;
    std::shared_ptr<UIItem> mQuolm;
    ObjectId songgroupPool, uiinsert, adbanner, disSafeArea;
    bool initBannerData = false;
    bool isLive_ = false;  // this copy is the game's UI root
};

}  // namespace qv::game
