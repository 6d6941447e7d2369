/*
 * Collects the positive scores from the song table, sorts them, and builds one row of three labels
 * per entry under the window's content node. Opening binds the close button and fills the list
 * before the base class finishes the opening. The list is a snapshot: a score earned afterwards
 * shows only once Fill runs again.
 */
#include "meta/leaderboard/leaderboard_wnd.h"

#include <algorithm>

#include "data/song_data.h"
#include "data/song_data_manager.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game {
namespace {

constexpr float kRowHeight = 104;  // reference pixels, as the other list rows

// Channels go in as 0 to 255 and come out as 0 to 1 with full alpha: a red of 0x8a is 138 / 255,
// about 0.54.
constexpr Color rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}
// The palette of the other cards: ink, muted ink, the row fill.
constexpr Color kInk = rgb(0x2a, 0x1f, 0x4f);
constexpr Color kMuted = rgb(0x8a, 0x7f, 0xae);
constexpr Color kAccent = rgb(0x6a, 0x3f, 0xa0);
constexpr Color kRowFill = rgb(0xf1, 0xed, 0xfb);

// One line of text across a part of the row: from `left` to `right`
// (reference pixels in from the row's sides).
Text& addLabel(World& world, Object& row, const char* name, float left, float right, HAlign align,
               Color color, const std::string& value) {
    Object& o = world.create(name, &row);
    o.setLayer(row.layer());
    RectTransform& rt = RectTransform::of(o);
    rt.stretchToParent();
    // Both offsets count inwards from the stretched sides, so the right one is negated: left 112
    // and right 280 start the text 112 pixels in and end it 280 pixels short of the row's right
    // side.
    rt.setOffsetMin({left, 0});
    rt.setOffsetMax({-right, 0});
    Text& text = o.addComponent<Text>();
    dialog::setPlainText(&text, value);  // song names, imported ones among them
    text.style.size = 40;
    text.style.minSize = 24;
    text.style.overflow = TextOverflow::Shrink;
    text.style.hAlign = align;
    text.style.vAlign = VAlign::Middle;
    text.color = color;
    text.raycastTarget = false;
    return text;
}

}  // namespace

std::vector<LeaderboardWnd::Entry> LeaderboardWnd::BestScores() {
    std::vector<Entry> out;
    for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
        const int best = song.ScoreNum();
        if (best > 0) out.push_back({song.SongId, song.Name, best});
    }
    // Scores of 900 for B, 900 for A and 1200 for C come out as C, A, B. Entries equal in both
    // score and name may land in either order.
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        return a.best != b.best ? a.best > b.best : a.name < b.name;
    });
    return out;
}

bool LeaderboardWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background + WindowStyle::HideResources;
    dialog::onClick(Control("CloseBtn"), [this](Object*) {
        dialog::playClick();
        Close();
    });
    Fill();
    return WindowBase::OnOpen();
}

void LeaderboardWnd::Fill() {
    mEntries = BestScores();
    // Exactly one of the two is active: the notice without entries, the header with them.
    if (Object* empty = Control("Empty")) empty->setActive(mEntries.empty());
    if (Object* header = Control("Header")) header->setActive(!mEntries.empty());
    Object* content = Control("Content");
    // Without a content node no rows are made, yet mEntries is already set, so Entries() still
    // answers.
    if (!content) return;
    int place = 0;
    // Places count from 1 and ties do not share one: two leading songs at 900 become 1 and 2. Rows
    // are only appended, so a second call on the same content would add another set beside the
    // first.
    for (const Entry& e : mEntries) AddRow(*content, e, ++place);
}

void LeaderboardWnd::AddRow(Object& content, const Entry& entry, int place) {
    World& world = content.world();
    Object& row = world.create("Row" + std::to_string(place), &content);
    row.setLayer(content.layer());
    RectTransform::of(row).setSizeDelta({0, kRowHeight});
    row.addComponent<LayoutElement>().setPreferredHeight(kRowHeight);
    Image& fill = row.addComponent<Image>();
    fill.spriteName = "ui/button";
    fill.type = ImageType::Sliced;
    fill.color = kRowFill;
    fill.raycastTarget = false;
    // addLabel returns its text so that one style can be changed afterwards: the place uses 36
    // where the other labels keep 40.
    addLabel(world, row, "Place", 24, 0, HAlign::Left, kAccent, std::to_string(place)).style.size =
        36;
    addLabel(world, row, "Name", 112, 280, HAlign::Left, kInk, entry.name);
    addLabel(world, row, "Score", 0, 32, HAlign::Right, kMuted, std::to_string(entry.best))
        .style.hAlign = HAlign::Right;
}

}  // namespace qv::game
