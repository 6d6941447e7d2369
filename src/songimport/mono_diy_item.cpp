/*
 * Keeps the file rows' marks in step through a bus message instead of links between rows. The
 * tapped row hands its path to the import window and sends its name; each listening row then
 * compares that name with its own and shows or hides its mark.
 */
#include "songimport/mono_diy_item.h"

#include "core/game_context.h"
#include "core/messages.h"
#include "platform/scene/world.h"
#include "songimport/select_song_wnd.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game {

void MonoDIYItem::onCreate() {
    GlobalFunc::addListener(EMessageType::SelectDIYSong, "", this,
                            [this](const Message& m) { OnSelect(m); });
}

void MonoDIYItem::onDestroy() {
    // The world may outlive the game's services when it is torn down.
    if (GameContext::exists()) GlobalFunc::removeListener(EMessageType::SelectDIYSong, "", this);
}

void MonoDIYItem::Init(std::string name, std::string path) {
    songName_ = std::move(name);
    songPath_ = std::move(path);
    dialog::setPlainText(nameText.get(), songName_);
}

void MonoDIYItem::ClickSelect() {
    if (!isSelect_) {
        // The path is set before the message goes out, so a listener already finds the new choice
        // in the window.
        if (SelectSongWnd::Exist()) SelectSongWnd::Instance()->mPath = songPath_;
        isSelect_ = true;
        showMark();
    }
    GlobalFunc::SendMessage(this, "", EMessageType::SelectDIYSong, songName_);
}

void MonoDIYItem::OnSelect(const Message& message) {
    // A message that carries no string clears the mark.
    const std::string* name = message.get<std::string>();
    isSelect_ = name && *name == songName_;
    showMark();
}

void MonoDIYItem::showMark() {
    if (Object* mark = world().get(duihao)) mark->setActive(isSelect_);
}

// Only the references are copied; the copy starts unmarked and nameless until Init.
std::unique_ptr<Component> MonoDIYItem::clone() const {
    auto c = std::make_unique<MonoDIYItem>();
    c->nameText = nameText;
    c->duihao = duihao;
    return c;
}

}  // namespace qv::game
