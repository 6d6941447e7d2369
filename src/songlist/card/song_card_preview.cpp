#include "songlist/card/song_card_preview.h"

#include "core/scene_loading.h"
#include "data/data_manager.h"
#include "data/song_data_manager.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "songlist/card/ui_song_item.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

// A stand-in song made from a catalogue row, with saved values of its own id
// so that the player's real progress is never touched.
SongData standIn(const SongData& from, int id) {
    SongData s = from;
    s.SongId = id;
    return s;
}

}  // namespace

void SongCardPreview::onStep() {
    if (GlobalFunc::ActiveSceneName() != scene_) world().destroy(object());
}

void SongCardPreview::onStart() {
    scene_ = GlobalFunc::ActiveSceneName();
    UIRoot* root = UIRoot::Instance();
    if (!root) return;
    if (Object* layer = root->SafeLayer(ECanvasLayer::Popup)) object().setParent(layer, false);
    if (RectTransform* rect = RectTransform::find(&object())) {
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
    }
    const auto& table = SongDataManager::Instance().GetAllItem();
    if (table.size() < 4) return;
    int id = kShowcaseIdBase;
    std::vector<SongData> songs;

    songs.push_back(table[0]);  // the real first song, as saved

    SongData best = standIn(table[1], ++id);  // three stars, a best score, a favourite
    best.SetStarNum(3);
    best.SetScoreNum(48210);
    best.SetGemNum(25);
    best.SetFevorite(1);
    songs.push_back(best);

    SongData playing = standIn(table[2], ++id);  // its preview plays
    playing.SetStarNum(1);
    playing.SetGemNum(4);
    playing.RightUpTag = 0;
    DataManager::mAuditionId() = playing.SongId;
    songs.push_back(playing);

    SongData loading = standIn(table[3], ++id);  // its preview is loading
    loading.UnlockType = static_cast<int>(LOCKTYPE::Try);
    loading.SetStarNum(2);
    songs.push_back(loading);

    SongData video = standIn(table[4 % table.size()], ++id);  // a video song
    video.Type = 1;
    video.Name = "A video song whose title runs far too long to fit";
    video.SetCDNum(2);
    songs.push_back(video);

    SongData device = standIn(table[5 % table.size()], -(++id));  // an imported song
    device.Name = "my_recording_take_03";
    device.Author = "Device music";
    device.SetheadPhoneNum(2);
    songs.push_back(device);

    SongData ink = standIn(table[6 % table.size()], ++id);  // the ink-wash group, crowns
    ink.Level = 11;
    ink.UnlockType = static_cast<int>(LOCKTYPE::Crowns);
    ink.UnlockNum = "3|2";
    ink.SetStarNum(3);
    ink.SetCrownNum(2);
    songs.push_back(ink);

    SongData seasonal = standIn(table[7 % table.size()], ++id);  // seasonal song
    seasonal.UnlockType = static_cast<int>(LOCKTYPE::Activity);
    songs.push_back(seasonal);

    std::vector<UISongItem*> cards;
    for (std::size_t i = 0; i < songs.size(); ++i)
        cards.push_back(place(static_cast<int>(i), songs[i]));
    // Any card's update ends a load in progress, so the loading look goes on last.
    if (UISongItem* loadingCard = cards[3]) {
        loadingCard->EnableLoadSong(true);
        if (Object* fill = loadingCard->Control("LoadProgress"))
            if (Image* image = fill->getComponent<Image>()) image->setFillAmount(0.35f);
    }
}

UISongItem* SongCardPreview::place(int row, const SongData& song) {
    UISongItem* card = UISongItem::Create(&object());
    if (!card) return nullptr;
    if (RectTransform* rect = card->rectTransform())
        rect->setAnchoredPosition({0, kTop - kPitch * static_cast<float>(row)});
    if (Object* o = card->SelfObject()) o->transform().setLocalScale(glm::vec3(kScale));
    card->SetData(song);
    return card;
}

std::unique_ptr<Component> SongCardPreview::clone() const {
    return std::make_unique<SongCardPreview>();
}

}  // namespace qv::game
