#pragma once
// The invitation to replay a song in hard mode: the song's cover, name and
// author; OK replays the loaded level in hard mode at once, Cancel and the
// close button dismiss it (fading out the results when they are open).

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "ui/window.h"

namespace qv::game {

class HardSongTipWnd : public Window<HardSongTipWnd> {
  public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }

    // Fills the dialog for a song; one with no row in the song table is
    // logged and closes the dialog.
    void InitData(int songId, bool isTry);
    void onClickOK();
    void onClickCancel();
    void onClickClose();

    int songId() const { return songId_; }

  protected:
    bool OnOpen() override;

  private:
    ObjectId closeBtn, BtnOK, BtnCancel;
    Ref<Image> songCover;
    Ref<Text> tipTitle, tipDesc, songName, authorName, btnText, btnTextCancel;
    int songId_ = 0;
};

// Opens the invitation for a song when it is made: the way the invitation
// is shown on its own, outside the results' road.
class HardSongTipOpener : public Component {
  public:
    int songId = 0;
    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
