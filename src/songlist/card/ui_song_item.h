#pragma once
// The song card of every song list (library groups and tabs, favourites,
// search, the results screen). A list hands it a song with SetData(SongData);
// every assignment rebuilds the whole view from the row and its saved values,
// so a pooled card keeps nothing of the song it showed before.
//
// Template "ui/UISongItem" (children found by name, see the template).

#include <memory>
#include <string>

#include "core/song_item.h"
#include "data/song_data.h"
#include "data/song_style.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"
#include "services/ads/ad_type.h"
#include "ui/ui_mono_item.h"

namespace qv {
class Image;
class Text;
struct Message;
struct PointerEventData;
}  // namespace qv

namespace qv::game {

class TryPlaySong;
class UIStarList;
class UIheadPhoneList;

class UISongItem : public UIMonoItem, public IAdRewarded, public ISongItem {
  public:
    static constexpr int kNameMaxChars = 22;  // longer names are cut (characters, not bytes)
    // The name as the card shows it: cut to kNameMaxChars, and an ellipsis where it was.
    static std::string CardName(const std::string& name);
    static constexpr int kGemShownCap = 20;    // the gem counter never shows more earned
    static constexpr float kCardHeight = 244;  // reference pixels

    UISongItem();
    ~UISongItem() override;

    std::string PrefabName() const override { return "UISongItem"; }

    // Instantiates "ui/<prefabName>" (a card template) under parent, binds it
    // and opens it (the card then also follows language changes). None when
    // the template fails.
    static UISongItem* Create(Object* parent, std::string_view prefabName = "UISongItem");
    // Closes a card that exists.
    static void Destroy(UISongItem* card);

    // The card's binder: taps, preview buttons, sprites, rows. Run by Create
    // and at the start of every update.
    void InitializeCard();
    // Fills the card from a song (also keeps it as the card's data).
    void ResetData(const SongData& song);
    // Seasonal cards after the event: nothing to do.
    void ResetDataChris(const SongData& /*song*/) {}

    // The song shown, or none.
    const SongData* Song() const;
    // The song's name, empty with no song; the song's id, -1 with no song.
    std::string GetSongName() const;
    int GetSongId() const;
    const SongStyle& Style() const { return mSongStyle; }
    // Adds style bits on top of the song's own (a group's look) and shows the
    // card again so that they take effect; the next Data assignment drops them.
    void AddStyle(int bits);

    // ---- view operations ----
    // Background kind "normal", "pop", "chris" or "shuimo" (a level-11 song is
    // always "shuimo").
    void SetBackground(const std::string& kind);
    // Rank marks shown and lock icon hidden, or the reverse.
    void PassInfoView(bool on);
    // Play button shown and pause button hidden, or the reverse.
    void DisplayBtnTryPlay(bool show);
    void SetMusicNote(bool on);
    void SetMVIcon(bool on);
    // The favourite heart from the song's saved state.
    void DisplayFevorite();
    // Draws the card again when it shows the song named by an "UnlockSongUI".
    void OnSongUnlocked(const Message& message);

    // ---- taps ----
    // The card body: enters for lock types 0, 1, 2, 5 and 6.
    virtual void onClickBlock();
    // Masks input and starts the way into the level on the UI root.
    void OnClickEnter();
    void OnClickFevorite();
    void OnClickTryEnter();
    void OnClickTryPlay();
    void OnClickTryPause();
    // The way into the level without the mask and the click sound.
    void DIYEnter();
    // The way into the level, run on the UI root so that it outlives the card
    // and the library: 0.15 s later the loading screen, analytics, the song to
    // play, the library's position and the scene "Game". The touch mask goes
    // off once the level has loaded.
    static Routine EnterGameScene(Ref<UISongItem> card, SongData song);
    static constexpr float kEnterDelay = 0.15f;  // seconds of game time
    static constexpr float kMaskTimeout = 70;    // seconds; the level build gives up at 60

    // ---- preview ----
    // Starts (true) or stops the card's preview player.
    void EnablePlay(bool enable);
    // The card's loading state; only one card loads at a time.
    void EnableLoadSong(bool load);
    bool IsLoadingSong() const { return mLoadingSong; }

    // ISongItem: refreshes the playing-music mark and the preview buttons.
    void OnSongBehavior() override;
    // IAdRewarded: the seasonal try ad was watched.
    void OnAdRewarded() override;
    // Unlock texts in the current language (lock types 0 and 6).
    void ReSetText();

    std::unique_ptr<Component> clone() const override;
    void onCreate() override;
    void onDestroy() override;

  protected:
    bool Initialize() override;
    bool OnUpdate() override;
    bool OnOpen() override;
    bool OnClose() override;
    bool OnShow() override;

    SongStyle mSongStyle;
    bool mLoadingSong = false;
    // Counts preview loads; a load's answer counts only while it is the
    // latest request of a card still loading.
    unsigned mLoadTicket = 0;
    Ref<TryPlaySong> mTryPlaySong;
    std::shared_ptr<UIheadPhoneList> mHeadPhoneList;
    bool mListening = false;  // the language listener is on (cards made by Create)

    Object* child(std::string_view name) const;
    void setChildActive(std::string_view name, bool on) const;

  private:
    friend struct UISongItemAccess;
    void applyLockView(const SongData& song);
    void showImportedView(const SongData& song);
    void startLoadCallbacks(bool withSweep);
    void onPreviewLoaded(unsigned ticket, int index, bool withSweep);
};

}  // namespace qv::game
