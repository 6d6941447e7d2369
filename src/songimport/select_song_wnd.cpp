/*
 * Fills the import window with song rows, a scene carousel and three speed buttons, and hands the
 * final choice to SongImportFlow. Opening binds the template's children first and leaves the
 * carousel for the next frame, while the song rows arrive separately through InitData or
 * InitDataIOS. Scene and speed are written to MainScriptValues as soon as they change, so the next
 * opening finds them there. Children are kept as ids and looked up at each use, and a missing one
 * is skipped or logged.
 */
#include "songimport/select_song_wnd.h"

#include <algorithm>

#include "core/game_context.h"
#include "core/game_log.h"
#include "data/main_script_values.h"
#include "data/scene_data.h"
#include "platform/base/random.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/template_instantiate.h"
#include "platform/scene/world.h"
#include "services/ads_manager.h"
#include "services/analytic_helper.h"
#include "songimport/mono_diy_item.h"
#include "songimport/song_import_flow.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/lists/com_scene.h"
#include "ui/lists/ui_circular_scroll_view_auto_centered.h"
#include "ui/open_window.h"

namespace qv::game {
namespace {

// The position in this array is also the number in the button's name: "bg0" sets 30, "bg1" 40 and
// "bg2" 50.
constexpr std::array<int, 3> kSpeeds{SelectSongWnd::speedLow, SelectSongWnd::speedMediun,
                                     SelectSongWnd::speedHigh};
constexpr float kDimmedLabel = 0.5f;

ObjectId idOf(Object* o) {
    return o ? o->id() : ObjectId{};
}

// Gives null for an empty id and when no game is running, so callers test the result before they
// use it.
Object* objectOf(ObjectId id) {
    return id && GameContext::exists() ? GameContext::current().world().get(id) : nullptr;
}

}  // namespace

// bindChildren has to run before showSpeeds, which finds the buttons through the ids stored there.
bool SelectSongWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::HideResources + WindowStyle::Background;
    AnalyticHelper::FireEvent("show_diyselect", {}, true);
    bindChildren();
    // The choices of an earlier visit stay.
    if (MainScriptValues::SelectedSceneId() > 0) selectId = MainScriptValues::SelectedSceneId();
    if (MainScriptValues::SelectSpeed() > 0) selectedSpeed_ = MainScriptValues::SelectSpeed();
    showSpeeds();
    // The carousel measures its view: set it up once the window is laid out.
    StartCoroutine(InitScrollLater());
    return WindowBase::OnOpen();
}

void SelectSongWnd::bindChildren() {
    itemInfo = idOf(Control("itemInfo"));
    content = idOf(Control("Content"));
    SongScroll = idOf(Control("ScrollView"));
    emptyHint = idOf(Control("EmptyHint"));
    mScrollView = idOf(Control("mScrollView"));
    sceneTitle = idOf(Control("SceneTitle"));
    dialog::onClick(Control("BtnBack"), [this](Object*) { Close(); });
    dialog::onClick(Control("BtnContinue"), [this](Object*) { OnClickContinue(); });
    for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
        Object* button = Control("bg" + std::to_string(i));
        speedButtons[i] = idOf(button);
        // Each handler captures its own copy of the speed, because the loop variable is gone by
        // the time of a click.
        const int speed = kSpeeds[i];
        dialog::onClick(button, [this, speed](Object*) { SetSpeed(speed); });
    }
    if (auto* scroll = carousel()) scroll->SetBeginDragBehavior();
}

UICircularScrollViewAutoCentered* SelectSongWnd::carousel() const {
    Object* o = objectOf(mScrollView);
    return o ? o->getComponent<UICircularScrollViewAutoCentered>() : nullptr;
}

const std::vector<const SceneData*>& SelectSongWnd::scenesData() {
    // A separate flag marks the fetch as done, so an empty list is not fetched again at each call.
    if (!scenesFetched_) {
        scenes_ = SceneDataManager::Instance().GetScenesWithOutYTB();
        scenesFetched_ = true;
    }
    return scenes_;
}

// -1 means that nothing is chosen yet. The random pick is stored in both places, so the carousel,
// the title and the started level all agree on one scene, and later calls return it without a new
// draw.
int SelectSongWnd::SelectedSceneId() {
    if (selectId == -1) {
        const int pick = GameContext::current().random().range(0, int(std::size(sceneIds)));
        selectId = sceneIds[pick];
        MainScriptValues::SelectedSceneId() = selectId;
    }
    return selectId;
}

Routine SelectSongWnd::InitScrollLater() {
    co_await nextFrame();
    InitScroll();
}

// The callbacks and the list are set up once per window object. The part after that may run again
// and only moves the carousel to the chosen scene.
void SelectSongWnd::InitScroll() {
    UICircularScrollViewAutoCentered* scroll = carousel();
    if (!scroll) {
        GameLog::Error("SelectSongWnd: no scene carousel \"mScrollView\" in its template");
        return;
    }
    if (!scrollInited_) {
        scrollInited_ = true;
        scroll->Init(
            [this](Object& cell, int index) {
                const auto& scenes = scenesData();
                auto* com = cell.getComponent<ComScene>();
                // The carousel counts its cells from 1 and the scenes count from 0: with 8 scenes,
                // cell 1 shows scenes[0] and cell 8 shows scenes[7]. An index outside 1 to 8
                // leaves the cell as it is.
                if (!com || index < 1 || index > int(scenes.size())) return;
                com->Init(*scenes[std::size_t(index - 1)]);
            },
            [scroll = Ref<UICircularScrollViewAutoCentered>(scroll)](Object&, int index) {
                // A click only moves the carousel to that cell. The scene itself is selected by
                // the centring callback below.
                if (auto* s = scroll.get()) s->SetIndex(index - 1);
            });
        // Whatever cell comes to rest in the centre becomes the selection, so dragging is enough
        // to choose a scene.
        scroll->SetAutoCenteredFunc([this](Object& cell, int) {
            if (auto* com = cell.getComponent<ComScene>()) SelectScene(com->Id());
        });
        scroll->ShowList(int(scenesData().size()));
    }
    // This may draw a random scene, so it comes before the search. A chosen id that is not in the
    // list leaves the carousel where it is, and the title is still set from the id.
    const int chosen = SelectedSceneId();
    const auto& scenes = scenesData();
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i]->Id == chosen) {
            scroll->SetIndex(int(i));
            scroll->SetSelectedFlag(chosen);
        }
    showSceneTitle();
}

void SelectSongWnd::showSceneTitle() {
    const SceneData* scene = SceneDataManager::Instance().GetItem(selectId);
    dialog::setText(dialog::textOf(objectOf(sceneTitle)), scene ? scene->Title() : "");
}

// The id goes to the window and to MainScriptValues together; changing just one would make the
// next opening show another scene than the one selected.
void SelectSongWnd::SelectScene(int sceneId) {
    selectId = sceneId;
    MainScriptValues::SelectedSceneId() = sceneId;
    if (auto* scroll = carousel()) scroll->SetSelectedFlag(sceneId);
    showSceneTitle();
}

void SelectSongWnd::SetSpeed(int speed) {
    selectedSpeed_ = speed;
    MainScriptValues::SelectSpeed() = speed;
    showSpeeds();
}

// With speed 40 selected, "bg1" shows its "On" image and a full label, and the other two hide
// theirs and drop the label to 0.5.
void SelectSongWnd::showSpeeds() {
    for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
        Object* button = objectOf(speedButtons[i]);
        if (!button) continue;
        const bool on = kSpeeds[i] == selectedSpeed_;
        if (Object* image = Control("On", button)) image->setActive(on);
        dialog::setAlpha(Control("Label", button), on ? 1.0f : kDimmedLabel);
    }
}

// Rebuilds the list from nothing, so it can be called again with a new scan. The template row is
// never a song here: it is hidden and only copied, and each copy has to be switched on again.
void SelectSongWnd::InitData(const std::map<std::string, std::string>& songs) {
    songs_ = songs;
    clearRows();
    if (Object* list = objectOf(SongScroll)) list->setActive(true);
    Object* templateRow = objectOf(itemInfo);
    Object* parent = objectOf(content);
    if (templateRow) templateRow->setActive(false);
    if (Object* hint = objectOf(emptyHint)) hint->setActive(songs.empty());
    if (!templateRow || !parent) return;
    for (const auto& [name, path] : songs) {
        Object* row = instantiateCopy(*templateRow, parent);
        if (!row) continue;
        row->setActive(true);
        // The number is the count of rows made so far, so the names run from "Song_0" without gaps
        // even if a copy fails.
        row->setName("Song_" + std::to_string(childs.size()));
        row->transform().setLocalScale(glm::vec3(1));
        if (auto* item = row->getComponent<MonoDIYItem>()) {
            // A copy's references still name the template's children.
            Object* label = Control("Name", row);
            item->nameText = label ? label->getComponent<Text>() : nullptr;
            item->duihao = idOf(Control("Check", row));
            item->Init(name, path);
            // The handler holds a Ref and tests it, because the row's component can be destroyed
            // before the handler is.
            Ref<MonoDIYItem> ref(item);
            dialog::onClick(row, [ref](Object*) {
                if (auto* i = ref.get()) i->ClickSelect();
            });
        }
        childs.push_back(row->id());
    }
    // An empty list still takes the height of two rows, which leaves room for the hint.
    fitSongList(songs.empty() ? 2 : static_cast<int>(songs.size()));
}

void SelectSongWnd::fitSongList(int rows) {
    // Reference pixels, as in the template: rows of 128 with 8 between, 16
    // of padding above and below, and the list's full height of 560.
    constexpr float kRow = 128, kGap = 8, kPadding = 16, kFull = 560;
    // More than four rows: the top half of the fifth shows under the four,
    // so the list reads as one that scrolls.
    constexpr float kPeek = kGap + kRow / 2;
    Object* list = objectOf(SongScroll);
    Object* lower = Control("Lower");
    if (!list || !lower) {
        GameLog::Error("SelectSongWnd: no song list \"ScrollView\" or \"Lower\" group to fit");
        return;
    }
    // Two rows give 32 + 256 + 8 = 296, and the lower group goes to 560 - 296 = 264. Six rows
    // count as four plus the peek: 32 + 512 + 24 + 68 = 636, which puts the group at -76.
    const int shown = std::clamp(rows, 1, 4);
    const float height = 2 * kPadding + shown * kRow + static_cast<float>(shown - 1) * kGap +
                         (rows > shown ? kPeek : 0);
    RectTransform& box = RectTransform::of(*list);
    // The list keeps its top where the template puts it; the rest follows.
    const float top = listTop_ ? *listTop_ : box.anchoredPosition().y + box.size().y / 2;
    // The edge is measured on the first fit only and reused, so later fits do not depend on a box
    // that has already been resized.
    listTop_ = top;
    box.setSizeDelta({box.sizeDelta().x, height});
    // The position is that of the box's middle, so it lies half the height below the top: a top of
    // 100 and a height of 296 give -48.
    box.setAnchoredPosition({box.anchoredPosition().x, top - height / 2});
    RectTransform& rest = RectTransform::of(*lower);
    rest.setAnchoredPosition({rest.anchoredPosition().x, kFull - height});
}

// Shows the template row itself instead of a copy. It is not entered in childs, so rows() does not
// list it and clearRows does not destroy it; a later InitData hides it again and copies from it.
void SelectSongWnd::InitDataIOS(const std::string& path) {
    songs_.clear();
    clearRows();
    if (Object* hint = objectOf(emptyHint)) hint->setActive(false);
    Object* row = objectOf(itemInfo);
    if (!row) return;
    // The template row sits inside the list, so the list stays shown with
    // this one row in it.
    if (Object* list = objectOf(SongScroll)) list->setActive(true);
    row->setActive(true);
    if (auto* item = row->getComponent<MonoDIYItem>()) {
        item->Init(SongImportFlow::SongNameOf(path), path);
        item->ClickSelect();
    }
    // Set here as well, so Continue has its path even when the row carries no MonoDIYItem.
    mPath = path;
    fitSongList(1);
}

// Rows whose object is gone are left out, so the result can be shorter than childs.
std::vector<Object*> SelectSongWnd::rows() const {
    std::vector<Object*> out;
    for (ObjectId id : childs)
        if (Object* o = objectOf(id)) out.push_back(o);
    return out;
}

// The objects go at once, so no old row is still under the list when InitData adds the new ones.
void SelectSongWnd::clearRows() {
    for (ObjectId id : childs)
        if (Object* o = objectOf(id)) o->world().destroyImmediate(*o);
    childs.clear();
}

// Without a chosen file the click does nothing at all. The loading window opens before the import
// starts, because a failing import hides it again, and Start can fail before it returns. This
// window stays open meanwhile; the flow closes it once the chart is done.
void SelectSongWnd::OnClickContinue() {
    if (mPath.empty()) return;
    AnalyticHelper::FireEvent("click_btn_diystart", {}, true);
    GlobalFunc::OpenWnd<LoadingWnd>();
    if (LoadingWnd::Exist()) {
        LoadingWnd::Instance()->ShowReturn(true);
        LoadingWnd::Instance()->showLoadingTips(0);
    }
    SongImportFlow::Start(mPath, SelectedSceneId(), selectedSpeed_);
}

void SelectSongWnd::OnActive() {
    WindowBase::OnActive();
    AdsManager::ShowBanner();
}

// Undoes OnActive in reverse order: the banner goes first, then the base class handles the change.
void SelectSongWnd::OnDeactive() {
    AdsManager::CloseBanner();
    WindowBase::OnDeactive();
}

bool SelectSongWnd::OnClose() {
    clearRows();
    return WindowBase::OnClose();
}

}  // namespace qv::game
