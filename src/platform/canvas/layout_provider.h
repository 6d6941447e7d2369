#pragma once
// The interfaces of the layout pass. Providers report minimum, preferred and
// flexible sizes (a negative value: no opinion); controllers set sizes and
// positions from them. A watch tells the frame's layout pass that its inputs
// changed since it last asked, so layout only runs where something moved.

namespace qv {

class LayoutProvider {
  public:
    virtual ~LayoutProvider() = default;
    // Called bottom-up before sizes are read, first for the horizontal axis
    // (all of the tree), then for the vertical one.
    virtual void calculateLayoutInputHorizontal() {}
    virtual void calculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // Among several providers on one object the highest priority wins.
    virtual int layoutPriority() const { return 0; }
};

class LayoutController {
  public:
    virtual ~LayoutController() = default;
    // Called top-down, horizontal for the whole tree before vertical.
    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;
    // A self controller sizes its own rectangle (a content-size fitter); a
    // group places its children. Self controllers run first on an object.
    virtual bool controlsSelf() const { return false; }
};

class LayoutWatch {
  public:
    virtual ~LayoutWatch() = default;
    // True when a layout input changed since the last call.
    virtual bool pollLayoutChange() = 0;
};

// Runs once a frame after the frame's layout pass (scroll views move their
// content here, on current bounds).
class LayoutListener {
  public:
    virtual ~LayoutListener() = default;
    virtual void afterLayout() = 0;
};

}  // namespace qv
