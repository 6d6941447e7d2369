/*
 * Sends the typed text to the search host, spreads the results over a fixed set of grid cells and
 * shows the mask and error panel for the import that a cell carries out. A search goes from
 * startSearch() through onSearchAnswer() to InitData(); the cells then report their thumbnails,
 * and ShowSearchResult() brings the grid in once itemNum reaches itemNumMax. A time-out started
 * with the search ends the wait through NetErrorUI(). searchPending_ and CurDownLoadItem tell
 * Retry what to repeat, while isActive keeps late results from coming into view. Controls are held
 * as ids and looked up when used.
 */
#include "songimport/video/mp3_search_wnd.h"

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "data/constant_data.h"
#include "data/ui_localization.h"
#include "platform/base/settings.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "platform/net/answer_limits.h"
#include "platform/net/http_client.h"
#include "platform/net/http_url.h"
#include "platform/scene/world.h"
#include "services/ads_manager.h"
#include "services/analytic_helper.h"
#include "services/open_ad_manager.h"
#include "songimport/video/show_count_down.h"
#include "songimport/video/ui_youtube_item.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

constexpr float kGridAway = 10000;  // local x that puts the grid off screen

ObjectId idOf(Object* o) {
    return o ? o->id() : ObjectId{};
}

// Null for an empty id and when there is no game context, so callers test the result before use.
Object* objectOf(ObjectId id) {
    return id && GameContext::exists() ? GameContext::current().world().get(id) : nullptr;
}

// action is taken by value: the coroutine keeps it in its own frame, whereas a reference to the
// caller's temporary would dangle after the wait.
Routine timeDelay(float time, std::function<void()> action) {
    co_await waitSeconds(time);
    if (action) action();
}

}  // namespace

// The cells' details request uses this address too; both callers test it with isHttpUrl() before
// sending.
std::string Mp3SearchWnd::ApiHost() {
    return GameContext::current().settings().getString("video_api_url");
}

bool Mp3SearchWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background + WindowStyle::HideResources;
    Initialize();
    OpenAdManager::pauseOnOther() = true;
    OpenAdManager::isDIY() = true;
    // The flag keeps a second OnOpen() without an OnClose() between from adding the language
    // listener twice.
    if (!listening_) {
        GlobalFunc::addListener(EMessageType::LanguagleChangeUI, "", this,
                                [this](const Message&) { ResetText(); });
        listening_ = true;
    }
    return WindowBase::OnOpen();
}

bool Mp3SearchWnd::OnClose() {
    OpenAdManager::isDIY() = false;
    GlobalFunc::removeListener(EMessageType::LanguagleChangeUI, "", this);
    listening_ = false;
    stopSearch();
    return WindowBase::OnClose();
}

void Mp3SearchWnd::OnActive() {
    WindowBase::OnActive();
    AdsManager::ShowBanner();
}

void Mp3SearchWnd::OnDeactive() {
    WindowBase::OnDeactive();
    AdsManager::CloseBanner();
}

// Runs at each OnOpen(): binds the buttons, looks the controls up anew and restores the starting
// state, with the how-to text shown and the grid aside.
void Mp3SearchWnd::Initialize() {
    dialog::onClick(Control("CloseBtn"), [this](Object*) { OnClickClose(); });
    dialog::onClick(Control("SearchBtn"), [this](Object*) { OnClickSearch(); });
    dialog::onClick(Control("clearInput"), [this](Object*) { OnClickClear(); });
    dialog::onClick(Control("ReturnBtn"), [this](Object*) { OnClickReturnBtn(); });
    dialog::onClick(Control("retry"), [this](Object*) { OnClickNetRetry(); });
    dialog::onClick(Control("cancel"), [this](Object*) { OnClickNetCancel(); });
    searchBox = idOf(Control("SearchBox"));
    GridRoot = idOf(Control("Grids"));
    descriptions = idOf(Control("descriptions"));
    searching = idOf(Control("searching"));
    des4Info = idOf(Control("text1"));
    loadingMask = idOf(Control("loadingmask"));
    Object* mask = objectOf(loadingMask);
    info = idOf(Control("info", mask));
    progress = idOf(Control("progress", mask));
    waitTips = idOf(Control("wait", mask));
    loadingTips = idOf(Control("tips", mask));
    loadingImage = idOf(Control("Image", mask));
    if (Object* counter = Control("counter", mask))
        _countDown = Ref<ShowCountDown>(counter->getComponent<ShowCountDown>());
    netErrorPanel = idOf(Control("NetErrorPanel"));
    botTips = idOf(Control("desText"));
    show(botTips, false);

    youtubeItems.clear();
    if (Object* grid = objectOf(GridRoot))
        for (Object* child : grid->children())
            youtubeItems.emplace_back(child->getComponent<UIYoutubeItem>());
    itemNumMax = static_cast<int>(youtubeItems.size());

    ResetText();
    show(descriptions, true);
    show(searching, false);
    moveGrid(kGridAway);
}

void Mp3SearchWnd::ResetText() {
    std::string text;
    for (const char* key : {"youtube_1", "youtube_2", "youtube_3", "youtube_4"})
        text += UILocalization::Name(key) + "\n\n";
    if (Text* t = textOf(des4Info)) t->text = text;
}

void Mp3SearchWnd::show(ObjectId id, bool on) const {
    if (Object* o = objectOf(id)) o->setActive(on);
}

Text* Mp3SearchWnd::textOf(ObjectId id) const {
    Object* o = objectOf(id);
    return o ? o->getComponent<Text>() : nullptr;
}

// Moves the grid without switching it off, so the cells can load their thumbnails while it is
// aside; 0 is the place on view, kGridAway the one off screen.
void Mp3SearchWnd::moveGrid(float x) const {
    if (Object* grid = objectOf(GridRoot)) {
        // The grid sits in a scroll view: its viewport is what moves aside.
        Object* holder = grid->parent() ? grid->parent() : grid;
        glm::vec3 p = holder->transform().localPosition();
        p.x = x;
        holder->transform().setLocalPosition(p);
    }
}

std::vector<UIYoutubeItem*> Mp3SearchWnd::Cells() const {
    std::vector<UIYoutubeItem*> out;
    for (const auto& ref : youtubeItems) out.push_back(ref.get());
    return out;
}

bool Mp3SearchWnd::NetErrorShown() const {
    Object* o = objectOf(netErrorPanel);
    return o && o->activeSelf();
}

void Mp3SearchWnd::OnClickClose() {
    OpenAdManager::isDIY() = false;
    Hide();
}

void Mp3SearchWnd::OnClickClear() {
    if (Object* box = objectOf(searchBox))
        if (auto* field = box->getComponent<InputField>()) field->setText("");
}

void Mp3SearchWnd::OnClickSearch() {
    Object* box = objectOf(searchBox);
    auto* field = box ? box->getComponent<InputField>() : nullptr;
    const std::string text = field ? field->text() : std::string{};
    // The same search is not sent twice in a row; Retry repeats a failed one.
    if (text.empty() || text == lastSearchKey) return;
    isActive = true;
    show(descriptions, false);
    show(searching, true);
    moveGrid(kGridAway);
    startSearch();
}

// Serves both the search button and Retry. The text is read from the field again, so Retry sends
// what stands there now; lastSearchKey is the fallback when there is no field.
void Mp3SearchWnd::startSearch() {
    stopSearch();
    searchPending_ = true;
    UIRoot* root = UIRoot::Instance();
    if (!root) return;
    // Covers the thumbnails as well as the answer: ShowSearchResult(), an empty result or
    // NetErrorUI() stops it. The window is looked up when the time is over, as the routine runs on
    // UIRoot.
    timeOutCoroutine = startRoutine(*root, timeDelay(ConstantData::SearchYTBTimeOut(), [] {
        if (Exist()) Instance()->NetErrorUI();
    }));

    Object* box = objectOf(searchBox);
    auto* field = box ? box->getComponent<InputField>() : nullptr;
    const std::string text = field ? field->text() : lastSearchKey;
    lastSearchKey = text;
    const std::string host = ApiHost();
    const std::string key = ConstantData::apiKey();
    if (!isHttpUrl(host) || key.empty()) {
        GameLog::Warn("[Youtube] video search is off: video_api_url and video_api_key are not set");
        isActive = false;
        NetErrorUI();
        return;
    }
    const std::string url = VideoSearchUrl(host, text, ConstantData::SearchResultCount(), key);
    GameLog::Debug("[Youtube] search {}", redactUrl(url));
    AnalyticHelper::FireEvent("youtube_diy_search");
    // The token owns the answer: resetting it, as stopSearch() and NetErrorUI() do, keeps the
    // callback from running for a search that was given up.
    searchAlive_ = std::make_shared<int>(0);
    HttpRequest request = HttpRequest::get(url);
    request.maxBodyBytes = answer_limit::kSearchAnswer;
    GameContext::current().http().send(std::move(request), searchAlive_, [this](HttpResponse r) {
        onSearchAnswer(r.status, r.ok(), r.body, r.message);
    });
}

void Mp3SearchWnd::stopSearch() {
    searchAlive_.reset();  // an answer still on its way is dropped
    searchOnLinePic.stop();
    timeOutCoroutine.stop();
}

// Takes the answer of the running search. On failure searchPending_ stays true, so Retry sends the
// search again rather than an import.
void Mp3SearchWnd::onSearchAnswer(int status, bool ok, const std::string& body,
                                  const std::string& error) {
    searchAlive_.reset();
    if (!ok) {
        // The message holds the address without its query: no key in it.
        GameLog::Warn("[Youtube] search failed ({}): {}", status, error);
        isActive = false;
        NetErrorUI();
        return;
    }
    const auto results = ParseSearchAnswer(body);
    if (!results) {
        // Left to the time-out, which shows the error panel.
        GameLog::Warn("[Youtube] the search answer is not a result list");
        return;
    }
    GameLog::Debug("[Youtube] search answer: {} results", results->size());
    videoInfos = *results;
    // The count starts over before InitData() hands out new callbacks. A cell that gets a new
    // picture or is reset drops its old fetch, so thumbnails of the previous search are not
    // counted here.
    itemNum = 0;
    searchView = false;
    InitData(videoInfos);
    GameLog::Debug("Real Num:    {}", videoInfos.size());
}

// Fills the cells and waits for one thumbnail per result. With 10 cells and 4 results itemNumMax
// is 4: cells 0 to 3 get a video, 4 to 9 are switched off and reset. With 25 results the first 10
// are used.
void Mp3SearchWnd::InitData(const std::vector<VideoInfo>& infos) {
    // No result ends the search without the error panel; the time-out must stop here, as no
    // thumbnail will come to stop it.
    if (infos.empty()) {
        GameLog::Debug("no result.................................");
        HintBoxWnd::Show(UILocalization::Name("no_results"));
        show(searching, false);
        timeOutCoroutine.stop();
        searchPending_ = false;
        return;
    }
    itemNumMax = static_cast<int>(std::min(youtubeItems.size(), infos.size()));
    for (std::size_t i = 0; i < youtubeItems.size(); ++i) {
        UIYoutubeItem* cell = youtubeItems[i].get();
        if (!cell) continue;
        if (i < infos.size()) {
            cell->object().setActive(true);
            // The callback finds the window through Instance() instead of holding it, since a
            // thumbnail can come in after the window is gone. A fetch that fails does not call it,
            // which leaves the end to the time-out.
            cell->SetInfo(infos[i], [](bool) {
                if (!Exist()) return;
                auto wnd = Instance();
                ++wnd->itemNum;
                if (!wnd->searchView && wnd->itemNum >= wnd->itemNumMax) wnd->ShowSearchResult();
            });
        } else {
            cell->object().setActive(false);
            cell->Reset();
        }
    }
}

// The time-out and searchPending_ are settled even when isActive is false, as after Return or an
// error; the grid is then not brought in.
void Mp3SearchWnd::ShowSearchResult() {
    timeOutCoroutine.stop();
    searchPending_ = false;
    if (!isActive) return;
    moveGrid(0);
    if (Object* grid = objectOf(GridRoot)) grid->setActive(true);
    show(searching, false);
    show(descriptions, false);
    show(botTips, true);
    searchView = true;
    if (itemNum <= 0) {
        // Shown before any thumbnail came in: only the time-out gets here so.
        GameLog::Debug("WTF..........................");
        HintBoxWnd::Show(UILocalization::Name("no_results"));
    }
}

void Mp3SearchWnd::StartLoading() {
    show(loadingMask, true);
    if (auto* c = _countDown.get()) c->StartShow(kLoadingCountDown);
}

void Mp3SearchWnd::CancelLoading() {
    show(loadingMask, false);
    if (auto* c = _countDown.get()) c->StopShow();
}

// Stages of an import: 1 is set when the download starts, 2 when the sound is loaded, 3 when the
// song is recorded. Stage 3 leaves the text of info as it was; other values change nothing.
void Mp3SearchWnd::SetText(int index) {
    auto setSize = [this](ObjectId id, int size) {
        if (Text* t = textOf(id)) t->style.size = static_cast<float>(size);
    };
    switch (index) {
        case 1:
            if (Text* t = textOf(info)) t->text = UILocalization::Name("recognizing");
            setSize(info, 60);
            show(progress, false);
            show(loadingTips, false);
            show(loadingImage, true);
            setSize(waitTips, 60);
            break;
        case 2:
            if (Text* t = textOf(info)) t->text = UILocalization::Name("generating");
            setSize(info, 55);
            show(loadingTips, true);
            show(loadingImage, false);
            setSize(waitTips, 55);
            break;
        case 3:
            setSize(info, 60);
            show(progress, false);
            show(loadingTips, false);
            show(loadingImage, true);
            break;
        default:
            break;
    }
}

void Mp3SearchWnd::SetWaitText(const std::string& text) {
    if (Text* t = textOf(waitTips)) t->text = text;
}

// One import at a time: taking another cell resets the one before, which stops its download, chart
// and thumbnail work. The same cell again keeps its state.
void Mp3SearchWnd::SetCurDownLoadCoro(UIYoutubeItem* item) {
    if (item == CurDownLoadItem.get()) return;
    if (auto* previous = CurDownLoadItem.get()) previous->Reset();
    CurDownLoadItem = Ref<UIYoutubeItem>(item);
}

// Common end of a failed search and a failed import. searchPending_ and CurDownLoadItem are left
// as they are, because OnClickNetRetry() decides by them; the cell keeps a sound it has already
// loaded.
void Mp3SearchWnd::NetErrorUI() {
    isActive = false;
    show(searching, false);
    searchAlive_.reset();
    searchOnLinePic.stop();
    if (auto* cell = CurDownLoadItem.get()) cell->StopDownLoadMp3();
    timeOutCoroutine.stop();
    show(netErrorPanel, true);
    show(loadingMask, false);
}

void Mp3SearchWnd::OnClickNetRetry() {
    // LoadMp3Audio() goes on to the chart only while this is true, and NetErrorUI() cleared it.
    isActive = true;
    show(netErrorPanel, false);
    // Retry repeats what failed: the search while one is unanswered (or its
    // thumbnails are not all in), else the tapped cell's import.
    if (!searchPending_ && CurDownLoadItem.get()) {
        StartLoading();
        CurDownLoadItem.get()->DownloadMp3();
        return;
    }
    // Flipped before startSearch() runs: 0 becomes 1, any other value 0.
    ConstantData::IdIndex() = ConstantData::IdIndex() == 0 ? 1 : 0;
    show(searching, true);
    startSearch();
}

void Mp3SearchWnd::OnClickNetCancel() {
    show(netErrorPanel, false);
    if (auto* cell = CurDownLoadItem.get()) cell->StopDownLoadMp3();
}

// Leaves the window open but gives up its work: with isActive false, thumbnails that still come in
// do not bring the grid into view.
void Mp3SearchWnd::OnClickReturnBtn() {
    OpenAdManager::pauseOnOther() = false;
    isActive = false;
    show(loadingMask, false);
    if (auto* cell = CurDownLoadItem.get()) cell->StopDownLoadMp3();
    stopSearch();
}

}  // namespace qv::game
