#pragma once
// A virtualised list of items of varying size on a scroll view: a small pool
// of views is placed at the precomputed offsets of the items they show and
// filled by the owner. Sizes and offsets are computed once per lay-out; the
// views are re-seated on the fixed step only when the first item changes.
// Also: pull-to-refresh labels at the ends, the scroll value callback, smooth
// moves to a position or an end, and group mode, whose views are song-group
// cards taken from the UI root's pool (the song library walks them through
// Views()).
//
// The component sits on the object that carries the ScrollRect; the content
// is the first child of the viewport. Offsets and sizes are canvas units.

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/event_handlers.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/text.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"

namespace qv::game {

class InfiniteScroll : public Component, public DropHandler {
  public:
    enum class Direction { Top = 0, Bottom = 1, Left = 2, Right = 3 };
    // The size of item i along the list's axis.
    using HeightItem = std::function<int(int)>;

    static constexpr int UPDATE_TIME_DIFF = 500;     // ms between two accepted moves
    static constexpr float SCROLL_SPEED = 50;        // start speed of a move
    static constexpr float SCROLL_DURATION = 0.25f;  // seconds of a move's interpolation

    int extendCount = 4;
    bool isGroup = false;
    HeightItem OnHeight;
    HeightItem OnWidth;
    std::function<void(int, Object&)> OnFill = [](int, Object&) {};
    std::function<void(Direction)> OnPull = [](Direction) {};
    std::function<void(float)> OnScroll = [](float) {};
    // The view template: an object of the list's own template (kept inactive)
    // or, when that is none, the template named PrefabName.
    ObjectId Prefab;
    std::string PrefabTemplate;
    int TopPadding = 10, BottomPadding = 10, LeftPadding = 10, RightPadding = 10;
    int ItemSpacing = 2;
    std::string TopPullLabel = "Pull to refresh", TopReleaseLabel = "Release to load";
    std::string BottomPullLabel = "Pull to refresh", BottomReleaseLabel = "Release to load";
    std::string LeftPullLabel = "Pull to refresh", LeftReleaseLabel = "Release to load";
    std::string RightPullLabel = "Pull to refresh", RightReleaseLabel = "Release to load";
    bool IsPullTop = true, IsPullBottom = true, IsPullLeft = true, IsPullRight = true;
    float PullValue = 1.5f;  // multiples of LabelOffset that arm a load
    float LabelOffset = 85;  // pull distance that shows a label; the labels' height
    int Type = 0;            // 0 vertical, anything else horizontal

    // Set up once, then lay out count items from the start.
    void InitData(int count);
    void InitVertical(int count, float yPos = 0);
    void InitHorizontal(int count);
    void TryCalcSizesPositions();
    void UpdateVerticalForce();
    void UpdatePos(float height);
    void UpdateVisible();
    void MoveToTarget(float end);
    void MoveToSide(Direction direction);
    float CurrentPosition() const;
    std::vector<Object*> Views() const;
    int ViewCount() const { return static_cast<int>(_views.size()); }
    int PreviousPosition() const { return _previousPosition; }
    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    void CloseSongGroup();
    void RecycleAll();
    void RefreshViews();
    // Re-lays out after newCount items were added at the top or the bottom,
    // keeping the items on screen where they are.
    void ApplyDataTo(int count, int newCount, Direction direction);
    // Removes one item and refills the views.
    void Recycle(int index);
    // Jumps so that item index sits at the top (size: its size, for callers
    // that just changed it).
    void MoveDataTo(int index, float size);

    // Offsets of the current lay-out (negative from the top of a vertical list).
    float positionOf(int index) const;
    int sizeOf(int index) const;
    ScrollRect* scroll() const { return _scroll.get(); }
    RectTransform* content() const { return _content.get(); }
    Text* topLabel() const { return TopLabel.get(); }
    Text* bottomLabel() const { return BottomLabel.get(); }

    void onFixedStep() override;
    void onDrop(PointerEventData& e) override;

  private:
    void Initialize();
    void CreateLabels();
    Text& makeLabel(const char* name, glm::vec2 pivot, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    const std::string& text);
    void CreateViews();
    Object* makeView();
    Object* view(int slot) const;
    RectTransform* rectOf(int slot) const;
    float CalcSizesPositions(int count);
    // Lays out `count` rows along `axis`; `contentAt` moves the content from
    // its current anchored position to where the list starts.
    void initViews(int count, Axis axis, const std::function<glm::vec2(glm::vec2)>& contentAt);
    int CalcCurrentPostion() const;
    void UpdateAllView(int first);
    void placeView(int slot, int index);
    void OnScrollChange(glm::vec2 value);
    // How far the list is pulled past its far end: the offset itself at
    // exactly an end; once beyond it, the move since the last position
    // inside the range; else 0, and that position is remembered.
    float farEndPull(float offset, float normalized, bool beyond);
    // An end's label: shown with its pull text once pulled past LabelOffset,
    // with its release text past PullValue times that (the pull is armed).
    bool showPullLabel(Text* label, float pulled, bool enabled, const std::string& pullText,
                       const std::string& releaseText) const;
    void updateVerticalPull();
    void updateHorizontalPull();
    void fixedStepHorizontal();
    bool acceptMove();
    Routine MoveTo(float end);
    Routine MoveTo(Direction direction);
    Routine glide(float start, float end, bool up, float toSpeed, float until);
    bool vertical() const { return Type == 0; }

    Ref<ScrollRect> _scroll;
    Ref<RectTransform> _content;
    Ref<RectTransform> _container;
    Ref<Text> TopLabel, BottomLabel, LeftLabel, RightLabel;
    std::vector<ObjectId> _views;  // view slot k shows the items i with i mod views = k
    bool _isCanLoadUp = false, _isCanLoadDown = false, _isCanLoadLeft = false,
         _isCanLoadRight = false;
    int _previousPosition = -1;
    int _count = 0;
    // Per item of the last lay-out: sizes along each axis, offsets, and where
    // each item ends (|offset| + size), which the first visible item is
    // searched in; `_endsAscending` says whether that search may bisect.
    std::vector<int> _heights, _widths;
    std::vector<float> _positions, _ends;
    bool _endsAscending = true;
    double _lastMoveTime = -1e9;  // wall seconds of the last accepted move
    float _previousScrollPosition = 0;
    bool initialized = false;
};

}  // namespace qv::game
