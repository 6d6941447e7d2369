/*
 * Shows a long list through a small pool of reused view objects. InitData measures the items with
 * OnHeight or OnWidth into parallel arrays, creates the pool and places the first items, so those
 * callbacks and OnFill must be set before it. onFixedStep then turns the content's offset into a
 * first item and places views again when it changes; item i goes to slot i modulo the pool size.
 * Scroll events separately update the pull labels and the flags that onDrop acts on, and the
 * MoveTo routines scroll by themselves.
 */
#include "ui/lists/infinite_scroll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_context.h"
#include "data/main_script_values.h"
#include "platform/scene/template_instantiate.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

constexpr int kResultsViews = 30;  // while the results window shows its song lists
constexpr int kGroupViews = 4;
constexpr int kListViews = 10;
constexpr float kLabelFontSize = 24;

// t is clamped to 0..1, so a timer that runs past 1 keeps giving b.
float lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void InfiniteScroll::InitData(int count) {
    Initialize();
    if (vertical())
        InitVertical(count, 0);
    else
        InitHorizontal(count);
}

void InfiniteScroll::Initialize() {
    // InitData and initViews both come through here; the flag keeps the scroll listener and the
    // labels from being added twice.
    if (initialized) return;
    initialized = true;
    _container = &RectTransform::of(object());
    _scroll = object().getComponent<ScrollRect>();
    if (ScrollRect* s = _scroll.get()) {
        s->onValueChanged.add(*this, [this](glm::vec2 v) { OnScrollChange(v); });
        RectTransform& viewport = s->viewRect();
        // The content is the viewport's first child. It is looked up before CreateLabels puts
        // labels into the same viewport, so that a label cannot be taken for it.
        if (!viewport.object().children().empty())
            _content = &RectTransform::of(*viewport.object().children().front());
        if (!s->content) s->content = _content.get();
    }
    _heights.clear();
    _widths.clear();
    _positions.clear();
    _ends.clear();
    CreateLabels();
}

Text& InfiniteScroll::makeLabel(const char* name, glm::vec2 pivot, glm::vec2 anchorMin,
                                glm::vec2 anchorMax, const std::string& text) {
    Object* parent = _scroll ? &_scroll->viewRect().object() : &object();
    Object& o = world().create(name, parent);
    o.setLayer(object().layer());
    RectTransform& rt = RectTransform::of(o);
    rt.setPivot(pivot);
    rt.setAnchors(anchorMin, anchorMax);
    bool across = anchorMin.x != anchorMax.x;  // stretched along x: a top or bottom label
    // Along the stretched axis the size is relative to the parent, so 0 spans it fully;
    // LabelOffset is the thickness across it.
    rt.setSizeDelta(across ? glm::vec2(0, LabelOffset) : glm::vec2(LabelOffset, 0));
    rt.setAnchoredPosition({0, 0});
    o.transform().setLocalScale(glm::vec3(1));
    Text& label = o.addComponent<Text>();
    label.text = text;
    label.style.size = kLabelFontSize;
    label.style.hAlign = HAlign::Center;
    label.style.vAlign = VAlign::Middle;
    label.raycastTarget = false;
    o.setActive(false);
    return label;
}

// Makes just the two labels of the list's own direction. The other two stay unset, which
// showPullLabel accepts.
void InfiniteScroll::CreateLabels() {
    if (vertical()) {
        TopLabel = &makeLabel("TopLabel", {0.5f, 1}, {0, 1}, {1, 1}, TopPullLabel);
        BottomLabel = &makeLabel("BottomLabel", {0.5f, 0}, {0, 0}, {1, 0}, BottomPullLabel);
    } else {
        LeftLabel = &makeLabel("LeftLabel", {0, 0.5f}, {0, 0}, {0, 1}, LeftPullLabel);
        RightLabel = &makeLabel("RightLabel", {1, 0.5f}, {1, 0}, {1, 1}, RightPullLabel);
    }
}

Object* InfiniteScroll::view(int slot) const {
    if (slot < 0 || slot >= ViewCount()) return nullptr;
    return world().get(_views[static_cast<std::size_t>(slot)]);
}

RectTransform* InfiniteScroll::rectOf(int slot) const {
    Object* v = view(slot);
    return v ? RectTransform::find(v) : nullptr;
}

// Leaves out slots whose object is gone, so a place in the result need not be the slot number.
std::vector<Object*> InfiniteScroll::Views() const {
    std::vector<Object*> out;
    for (int k = 0; k < ViewCount(); ++k)
        if (Object* v = view(k)) out.push_back(v);
    return out;
}

// A group list first asks UIRoot for a view. Failing that come the Prefab object, the named
// template and finally an empty object, so the result is never null.
Object* InfiniteScroll::makeView() {
    Object* parent = _content ? &_content->object() : &object();
    Object* made = nullptr;
    if (isGroup) {
        if (UIRoot* root = UIRoot::Instance()) made = root->GetSongGroupGameObject();
        if (made) made->setParent(parent, false);
    }
    if (!made) {
        if (Object* source = world().get(Prefab)) {
            made = instantiateCopy(*source, parent);
        } else if (!PrefabTemplate.empty() && game::GameContext::exists()) {
            auto result = GameContext::current().templates().instantiate(PrefabTemplate, *parent);
            if (result) made = *result;
        }
    }
    if (!made) {
        made = &world().create("View", parent);
        RectTransform::of(*made);
    }
    made->setActive(true);
    made->transform().setLocalScale(glm::vec3(1));
    made->transform().setLocalPosition(glm::vec3(0));
    RectTransform& rt = RectTransform::of(*made);
    if (vertical()) {
        // Stretched over the content's width and hung from its top edge; zero side offsets make it
        // exactly as wide. The height comes later, from placeView.
        rt.setAnchors({0, 1}, {1, 1});
        rt.setPivot({0.5f, 1});
        rt.setOffsetMin({0, rt.offsetMin().y});
        rt.setOffsetMax({0, rt.offsetMax().y});
    } else {
        rt.setAnchors({0, 0}, {0, 1});
        rt.setPivot({0, 0.5f});
        rt.setOffsetMin({rt.offsetMin().x, 0});
        rt.setOffsetMax({rt.offsetMax().x, 0});
    }
    return made;
}

void InfiniteScroll::CreateViews() {
    // The pool is made once and survives later InitData calls; RefreshViews empties it first to
    // have it made anew.
    if (!_views.empty()) return;
    int count = 0;
    if (vertical()) {
        count =
            MainScriptValues::resultshow() ? kResultsViews : (isGroup ? kGroupViews : kListViews);
    } else {
        // As many views as items of the average width fill the container,
        // and extendCount more; without items or width only those.
        long sum = 0;
        for (int w : _widths) sum += w;
        long items = static_cast<long>(_widths.size());
        // Reads _widths, so CalcSizesPositions must have run. Widths 100, 200 and 300 average 200;
        // a container of 1080 then gives 5.4, rounded to 5, plus extendCount.
        long average = items > 0 ? sum / items : 0;
        float width = _container ? _container->rect().size.x : 0;
        count = extendCount;
        if (average > 0)
            count += static_cast<int>(std::lround(width / static_cast<float>(average)));
    }
    for (int k = 0; k < count; ++k) _views.push_back(makeView()->id());
}

// Lays the items out one after another and returns the content's total length. With TopPadding 10,
// ItemSpacing 5 and heights 100 and 50, the positions are -10 and -115, the ends 110 and 165, and
// the length is 165 plus BottomPadding.
float InfiniteScroll::CalcSizesPositions(int count) {
    std::vector<int>& sizes = vertical() ? _heights : _widths;
    const HeightItem& size = vertical() ? OnHeight : OnWidth;
    int lead = vertical() ? TopPadding : LeftPadding;
    int tail = vertical() ? BottomPadding : RightPadding;
    // A negative count is laid out as an empty list.
    const std::size_t n = static_cast<std::size_t>(std::max(0, count));
    sizes.assign(n, 0);
    _positions.assign(n, 0);
    _ends.assign(n, 0);
    _endsAscending = true;
    float sum = 0;  // sizes of the items before i
    for (std::size_t i = 0; i < n; ++i) {
        const int index = static_cast<int>(i);
        int s = size ? size(index) : 0;
        sizes[i] = s;
        float offset = static_cast<float>(lead) + sum + static_cast<float>(ItemSpacing * index);
        // Vertical positions are negative, since y grows upwards and the items hang from the top.
        _positions[i] = vertical() ? -offset : offset;
        _ends[i] = std::abs(_positions[i]) + static_cast<float>(s);
        // A negative size or spacing can make an end fall behind the one before it;
        // CalcCurrentPostion then must not bisect.
        if (i > 0 && _ends[i] < _ends[i - 1]) _endsAscending = false;
        sum += static_cast<float>(s);
    }
    return static_cast<float>(lead + tail) + sum +
           static_cast<float>(ItemSpacing * std::max(0, count - 1));
}

float InfiniteScroll::positionOf(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _positions.size()) return 0;
    return _positions[static_cast<std::size_t>(index)];
}

int InfiniteScroll::sizeOf(int index) const {
    const auto& sizes = vertical() ? _heights : _widths;
    if (index < 0 || static_cast<std::size_t>(index) >= sizes.size()) return 0;
    return sizes[static_cast<std::size_t>(index)];
}

void InfiniteScroll::InitVertical(int count, float yPos) {
    initViews(count, Axis::Vertical, [yPos](glm::vec2 at) { return glm::vec2(at.x, yPos); });
}

void InfiniteScroll::InitHorizontal(int count) {
    initViews(count, Axis::Horizontal, [](glm::vec2 at) { return glm::vec2(0, at.y); });
}

// Common start of both directions; contentAt resets the scroll axis and keeps the content's other
// coordinate. Sizes come before views, because a horizontal pool is sized from the measured
// widths.
void InfiniteScroll::initViews(int count, Axis axis,
                               const std::function<glm::vec2(glm::vec2)>& contentAt) {
    Initialize();
    float total = CalcSizesPositions(count);
    CreateViews();
    _previousPosition = 0;
    _count = count;
    if (RectTransform* c = _content.get()) {
        c->setSizeWithCurrentAnchors(axis, total);
        c->setAnchoredPosition(contentAt(c->anchoredPosition()));
    }
    for (int k = 0; k < ViewCount(); ++k) {
        Object* v = view(k);
        if (!v) continue;
        // Views beyond the item count are hidden, so a list of 3 in a pool of 10 shows 3.
        v->setActive(k < count);
        if (k < count) placeView(k, k);
    }
}

void InfiniteScroll::placeView(int slot, int index) {
    Object* v = view(slot);
    RectTransform* rt = rectOf(slot);
    if (!v || !rt) return;
    v->setActive(true);
    // The name carries the item index, and UpdateVisible reads it back from there.
    v->setName(std::to_string(index));
    if (vertical()) {
        rt->setAnchoredPosition({rt->anchoredPosition().x, positionOf(index)});
        rt->setSizeWithCurrentAnchors(Axis::Vertical, static_cast<float>(sizeOf(index)));
    } else {
        rt->setAnchoredPosition({positionOf(index), rt->anchoredPosition().y});
        rt->setSizeWithCurrentAnchors(Axis::Horizontal, static_cast<float>(sizeOf(index)));
    }
    // Filled last, so the callback finds the view already at its final place and size.
    if (OnFill) OnFill(index, *v);
}

// Measures the items again and resizes the content, but leaves the views and the scroll offset to
// the caller.
void InfiniteScroll::TryCalcSizesPositions() {
    float total = CalcSizesPositions(_count);
    if (RectTransform* c = _content.get())
        c->setSizeWithCurrentAnchors(vertical() ? Axis::Vertical : Axis::Horizontal, total);
}

// The item just above the first one whose end lies at or below the view's
// top (y), or 0 when none does. Item ends grow down the list whenever sizes
// and spacing are not negative, so that is a bisection; items past the last
// lay-out end at 0.
int InfiniteScroll::CalcCurrentPostion() const {
    float y = _content ? _content->anchoredPosition().y : 0;
    const int laidOut = std::min(_count, static_cast<int>(_ends.size()));
    const bool sizesMatch =
        _ends.empty() || (vertical() ? _heights : _widths).size() == _ends.size();
    if (_endsAscending && sizesMatch && laidOut > 1) {
        // The search begins at item 1, as the result is the item before the match. With ends 110,
        // 165 and 300, y = 120 finds item 1 and returns 0, while y = 200 finds item 2 and returns
        // 1.
        auto first = _ends.begin() + 1, last = _ends.begin() + laidOut;
        auto it = std::lower_bound(first, last, y);
        if (it != last) return static_cast<int>(it - _ends.begin()) - 1;
    } else {
        for (int j = 1; j < laidOut; ++j)
            if (y <= std::abs(positionOf(j)) + static_cast<float>(sizeOf(j))) return j - 1;
    }
    const int past = std::max(laidOut, 1);
    if (past < _count && y <= 0) return past - 1;
    return 0;
}

// Places and fills the views again even when the first item has not changed, which onFixedStep
// would skip.
void InfiniteScroll::UpdateVerticalForce() {
    UpdateAllView(CalcCurrentPostion());
}

void InfiniteScroll::UpdateAllView(int first) {
    if (first < 0 || _views.empty()) return;
    int views = ViewCount();
    for (int n = 0; n < views; ++n) {
        int i = first + n;
        // Near the end of the list the remaining slots keep what they hold. With 100 items, 10
        // views and first = 95, slots 5 to 9 get items 95 to 99 and slots 0 to 4 are not touched.
        if (i >= _count) break;
        // Consecutive items fall into different slots, and an item keeps its slot while the window
        // moves: with 10 views and first = 7, items 7 to 9 use slots 7 to 9 and items 10 to 16 use
        // slots 0 to 6.
        placeView(i % views, i);
    }
}

void InfiniteScroll::UpdatePos(float height) {
    if (RectTransform* c = _content.get())
        c->setAnchoredPosition({c->anchoredPosition().x, height});
    // Recorded here so that the next fixed step does not see a change and place the views a second
    // time.
    _previousPosition = CalcCurrentPostion();
    UpdateAllView(_previousPosition);
}

// Fills the views again with the items they hold, without moving them or measuring anything.
void InfiniteScroll::UpdateVisible() {
    for (int k = 0; k < ViewCount(); ++k) {
        Object* v = view(k);
        if (!v) continue;
        v->setActive(k < _count);
        if (k >= _count) continue;
        int index = k;
        try {
            // stoi throws on a name that is not a number, such as that of a view not yet placed;
            // the slot number is used then.
            index = std::stoi(v->name());
        } catch (...) {
        }
        if (OnFill) OnFill(index, *v);
    }
}

float InfiniteScroll::CurrentPosition() const {
    if (!_content) return 0;
    glm::vec2 p = _content->anchoredPosition();
    return vertical() ? p.y : p.x;
}

// Gives a group list's views back to UIRoot, where makeView asks for them first.
void InfiniteScroll::CloseSongGroup() {
    if (!isGroup) return;
    UIRoot* root = UIRoot::Instance();
    for (Object* v : Views())
        if (root) root->SetSongGroupGameObject(v);
}

// Hides the views but keeps the pool. The zero count also stops onFixedStep until the list is set
// up again.
void InfiniteScroll::RecycleAll() {
    _count = 0;
    for (Object* v : Views()) v->setActive(false);
}

// The new views hold no item until a later call such as InitData or UpdateVerticalForce fills
// them.
void InfiniteScroll::RefreshViews() {
    for (Object* v : Views()) world().destroy(*v);
    _views.clear();
    CreateViews();
}

void InfiniteScroll::ApplyDataTo(int count, int newCount, Direction direction) {
    // Items added at the top push the ones on screen down by their sizes: the
    // content moves by the same amount so nothing seems to move.
    float before = CurrentPosition();
    float addedLength = 0;
    // count is the new total, and it is set first because TryCalcSizesPositions measures _count
    // items.
    _count = count;
    TryCalcSizesPositions();
    if (direction == Direction::Top || direction == Direction::Left) {
        // The added items are indices 0 to newCount - 1. Two of height 100 with spacing 5 make
        // 210, so a vertical offset of 50 becomes 260. Horizontally the length is subtracted,
        // since the content moves left as the list advances.
        for (int i = 0; i < newCount && i < count; ++i)
            addedLength += static_cast<float>(sizeOf(i) + ItemSpacing);
        if (RectTransform* c = _content.get()) {
            glm::vec2 p = c->anchoredPosition();
            if (vertical())
                p.y = before + addedLength;
            else
                p.x = before - addedLength;
            c->setAnchoredPosition(p);
        }
    }
    _previousPosition = CalcCurrentPostion();
    UpdateAllView(_previousPosition);
}

// Shortens the list by one and measures it again through the size callbacks, so the owner must
// have removed the item from its own data before the call.
void InfiniteScroll::Recycle(int index) {
    if (index < 0 || index >= _count) return;
    --_count;
    TryCalcSizesPositions();
    for (int k = _count; k < ViewCount(); ++k)
        if (Object* v = view(k)) v->setActive(false);
    // The first item may now lie past the end, so it is pulled back to the last one, or to 0 for
    // an empty list.
    _previousPosition = std::min(_previousPosition, std::max(0, _count - 1));
    UpdateAllView(_previousPosition);
}

void InfiniteScroll::MoveDataTo(int index, float /*size*/) {
    if (index < 0 || index >= _count) return;
    // Brings the item's top to where item 0 rests, with the padding above it: at position -115 and
    // TopPadding 10 the offset becomes 105. A horizontal list is not moved.
    if (vertical()) UpdatePos(std::abs(positionOf(index)) - static_cast<float>(TopPadding));
}

void InfiniteScroll::onFixedStep() {
    if (!initialized || _count <= 0 || !_content) return;
    if (!vertical()) {
        fixedStepHorizontal();
        return;
    }
    float y = _content->anchoredPosition().y;
    float t = y - static_cast<float>(ItemSpacing);
    RectTransform* first = rectOf(0);
    // The list is back at its top, yet slot 0 still holds an item from further down: the list is
    // set up again from its start.
    if (t <= 0 && first && first->anchoredPosition().y < -static_cast<float>(TopPadding) - 10) {
        InitData(_count);
        return;
    }
    if (t < 0) return;
    int current = CalcCurrentPostion();
    // Placing the views runs OnFill for each, so it is done only when the first item has changed.
    if (std::abs(current - _previousPosition) >= 1) {
        _previousPosition = current;
        UpdateAllView(current);
    }
}

void InfiniteScroll::fixedStepHorizontal() {
    float x = -_content->anchoredPosition().x - static_cast<float>(ItemSpacing);
    RectTransform* first = rectOf(0);
    if (x <= 0 && first && first->anchoredPosition().x < -static_cast<float>(LeftPadding) - 10) {
        InitData(_count);
        return;
    }
    // Views change only while the row is really moving; each step shifts the window by one item.
    if (x < 0 || !_scroll || _scroll->velocity().x == 0) return;
    int views = ViewCount();
    int current = _previousPosition;
    bool back = x <= std::abs(positionOf(current)) + static_cast<float>(sizeOf(current));
    int next = back ? current - 1 : current + 1;
    if (next < 0 || views == 0) return;
    if (!back) {
        // Going forward, the view of item next - 1 is free and takes the new item at the far end.
        // With 6 views and next = 7 that is slot 0 and item 12, again the item modulo the pool
        // size.
        int slot = next % views - 1;
        if (slot < 0) slot = views - 1;
        int item = next + views - 1;
        if (item < _count) placeView(slot, item);
    } else {
        int item = next;
        // Going back, the slot that held item next + views takes item next.
        if (item < _count) placeView(next % views, item);
    }
    _previousPosition = next;
}

void InfiniteScroll::OnScrollChange(glm::vec2 value) {
    if (vertical()) {
        // A vertical list updates its pull flags before OnScroll is called, a horizontal one after
        // it.
        updateVerticalPull();
        OnScroll(value.y);
    } else {
        OnScroll(value.x);
        updateHorizontalPull();
    }
}

float InfiniteScroll::farEndPull(float offset, float normalized, bool beyond) {
    if (normalized == 1 || normalized == 0) return offset;
    // The pull is measured from the last offset recorded inside the range: 860 after 800 gives 60.
    if (beyond) return offset - _previousScrollPosition;
    _previousScrollPosition = offset;
    return 0;
}

// Shows the label once the pull exceeds LabelOffset and returns true once it exceeds PullValue
// times that. With LabelOffset 40 and PullValue 1.5, a pull of 50 shows pullText and one of 70
// shows releaseText and arms the load. A missing label never arms.
bool InfiniteScroll::showPullLabel(Text* label, float pulled, bool enabled,
                                   const std::string& pullText,
                                   const std::string& releaseText) const {
    if (!label) return false;
    if (!(pulled > LabelOffset && enabled)) {
        label->object().setActive(false);
        return false;
    }
    label->object().setActive(true);
    bool armed = pulled > LabelOffset * PullValue;
    label->text = armed ? releaseText : pullText;
    return armed;
}

void InfiniteScroll::updateVerticalPull() {
    // Cleared before the early return, so a list without views cannot keep an old flag for onDrop.
    _isCanLoadUp = false;
    _isCanLoadDown = false;
    if (_views.empty() || !_content || !_scroll) return;
    float y = _content->anchoredPosition().y;
    float np = _scroll->verticalNormalizedPosition();
    float z = farEndPull(y, np, np < 0);
    // The content's y is negative when it is dragged below its top, so -y is the length of the
    // pull.
    _isCanLoadUp = showPullLabel(TopLabel.get(), -y, IsPullTop, TopPullLabel, TopReleaseLabel);
    _isCanLoadDown =
        showPullLabel(BottomLabel.get(), z, IsPullBottom, BottomPullLabel, BottomReleaseLabel);
}

void InfiniteScroll::updateHorizontalPull() {
    _isCanLoadLeft = false;
    _isCanLoadRight = false;
    if (_views.empty() || !_content || !_scroll) return;
    float x = _content->anchoredPosition().x;
    float np = _scroll->horizontalNormalizedPosition();
    float z = farEndPull(x, np, np > 1);
    _isCanLoadLeft = showPullLabel(LeftLabel.get(), x, IsPullLeft, LeftPullLabel, LeftReleaseLabel);
    // Past the right end the content's x keeps falling, so the pull comes out negative and is
    // turned round.
    _isCanLoadRight =
        showPullLabel(RightLabel.get(), -z, IsPullRight, RightPullLabel, RightReleaseLabel);
}

// Acts on the flags left by the last scroll event; the top or left side wins when both are set.
// Clearing them keeps a second drop from loading again.
void InfiniteScroll::onDrop(PointerEventData&) {
    if (vertical()) {
        if (_isCanLoadUp)
            OnPull(Direction::Top);
        else if (_isCanLoadDown)
            OnPull(Direction::Bottom);
        _isCanLoadUp = _isCanLoadDown = false;
    } else {
        if (_isCanLoadLeft)
            OnPull(Direction::Left);
        else if (_isCanLoadRight)
            OnPull(Direction::Right);
        _isCanLoadLeft = _isCanLoadRight = false;
    }
}

// Lets a move through only when UPDATE_TIME_DIFF milliseconds of wall time have passed since the
// last accepted one, so repeated calls do not start overlapping routines at once.
bool InfiniteScroll::acceptMove() {
    double now = time().wallTime * 1000.0;
    if (now - _lastMoveTime < UPDATE_TIME_DIFF) return false;
    _lastMoveTime = now;
    return true;
}

// end is a normalized position, 1 being the top of the list and 0 its bottom.
void InfiniteScroll::MoveToTarget(float end) {
    if (!acceptMove() || !isActiveAndEnabled()) return;
    startRoutine(*this, MoveTo(end));
}

void InfiniteScroll::MoveToSide(Direction direction) {
    if (!acceptMove() || !isActiveAndEnabled()) return;
    startRoutine(*this, MoveTo(direction));
}

// The normalized position goes from start to end as the timer runs to 1 (4
// per second) and is held there until the timer passes `until`, while the
// velocity, towards the top when `up`, eases from SCROLL_SPEED to toSpeed.
Routine InfiniteScroll::glide(float start, float end, bool up, float toSpeed, float until) {
    float speed = SCROLL_SPEED, timer = 0;
    while (timer <= until) {
        // Fetched again on each pass, because the scroll view may be gone after a frame's wait.
        ScrollRect* s = _scroll.get();
        if (!s) co_return;
        speed = lerp(speed, toSpeed, timer);
        s->setVerticalNormalizedPosition(lerp(start, end, timer));
        s->setVelocity({0, up ? -speed : speed});
        timer += time().deltaTime / SCROLL_DURATION;
        co_await nextFrame();
    }
}

Routine InfiniteScroll::MoveTo(float end) {
    ScrollRect* s = _scroll.get();
    if (!s) co_return;
    float start = s->verticalNormalizedPosition();
    // The timer runs to 2, so the end position is reached at 1 and held for as long again.
    co_await glide(start, end, end > start, 100, 2);
}

Routine InfiniteScroll::MoveTo(Direction direction) {
    ScrollRect* s = _scroll.get();
    if (!s) co_return;
    float start = s->verticalNormalizedPosition();
    // Directions other than Bottom lead to the top end.
    float end = direction == Direction::Bottom ? 0.0f : 1.0f;
    bool top = direction == Direction::Top;
    co_await glide(start, end, top, 0, 1);
    // The glide can stop just short of the end, for instance when the timer steps from 0.96 to
    // 1.04, so the exact position is set here. The pointer is fetched again after the wait.
    if ((s = _scroll.get())) {
        s->setVerticalNormalizedPosition(end);
        s->setVelocity({0, top ? -SCROLL_SPEED : SCROLL_SPEED});
    }
}

}  // namespace qv::game
