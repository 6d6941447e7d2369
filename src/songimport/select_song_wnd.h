#pragma once
// The song-import window: the audio files of the music folder, one row each,
// a carousel of the scenes to play in and the three run speeds. Continue
// charts the chosen file behind the loading screen and starts its level.
// The chosen scene and speed live on in MainScript, beyond the window.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"
#include "ui/window.h"

namespace qv::game {

struct SceneData;
class UICircularScrollViewAutoCentered;

class SelectSongWnd : public Window<SelectSongWnd> {
  public:
    static constexpr int speedLow = 30;
    static constexpr int speedMediun = 40;
    static constexpr int speedHigh = 50;
    // Drawn from when the player picks no scene.
    static constexpr int sceneIds[] = {2001, 2002, 2003, 2004, 2005, 2008, 2009, 2011};

    // Full path of the chosen file; empty until a row is chosen.
    std::string mPath;

    // songs: a file name without extension -> its full path, in map order.
    void InitData(const std::map<std::string, std::string>& songs);
    // One file handed over by the system's song picker: the row of the
    // template alone shows it, already chosen.
    void InitDataIOS(const std::string& path);
    void OnClickContinue();
    void SetSpeed(int speed);

    // The chosen scene; one of sceneIds at random (and kept) when none was chosen.
    int SelectedSceneId();
    int SelectedSpeed() const { return selectedSpeed_; }
    const std::vector<const SceneData*>& scenesData();
    const std::map<std::string, std::string>& songs() const { return songs_; }
    std::vector<Object*> rows() const;

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::SubWindow; }

  protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

  private:
    // Sizes the song list to `rows` rows (one to four, and the top half of
    // a fifth when there are more; two for the empty hint) and moves what
    // lies under it to its foot.
    void fitSongList(int rows);
    friend class Window<SelectSongWnd>;
    SelectSongWnd() = default;

    void bindChildren();
    Routine InitScrollLater();
    void InitScroll();
    void SelectScene(int sceneId);
    void showSceneTitle();
    void clearRows();
    void showSpeeds();

    std::map<std::string, std::string> songs_;
    std::vector<const SceneData*> scenes_;
    bool scenesFetched_ = false;
    int selectId = -1;
    int selectedSpeed_ = speedLow;
    ObjectId itemInfo, content, SongScroll, emptyHint;
    std::optional<float> listTop_;  // the list's top edge as the template places it
    std::vector<ObjectId> childs;
    std::array<ObjectId, 3> speedButtons{};  // "bg0", "bg1", "bg2"
    UICircularScrollViewAutoCentered* carousel() const;
    ObjectId mScrollView;
    ObjectId sceneTitle;  // the chosen scene's name under the strip
    bool scrollInited_ = false;
};

}  // namespace qv::game
