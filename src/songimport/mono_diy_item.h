#pragma once
// One file row of the song-import window: the file's name and a check mark.
// A tap chooses the row's file; the bus message "SelectDIYSong" (the chosen
// row's name) moves the mark, so exactly one row ends marked.

#include <string>

#include "platform/canvas/text.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"

namespace qv {
struct Message;
}

namespace qv::game {

class MonoDIYItem : public Component {
  public:
    Ref<Text> nameText;
    ObjectId duihao;  // the check mark

    void Init(std::string name, std::string path);
    void ClickSelect();

    const std::string& songName() const { return songName_; }
    const std::string& songPath() const { return songPath_; }
    bool isSelect() const { return isSelect_; }

    void onCreate() override;
    void onStart() override { showMark(); }
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void OnSelect(const Message& message);
    void showMark();

    std::string songName_, songPath_;
    bool isSelect_ = false;
};

}  // namespace qv::game
