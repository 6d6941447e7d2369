#pragma once
// Overrides the layout sizes an object reports to the group above it (a
// negative value leaves the size to the object's other providers), or takes
// it out of its group's layout altogether.

#include "platform/canvas/layout_provider.h"
#include "platform/scene/component.h"

namespace qv {

class LayoutElement : public Component, public LayoutProvider, public LayoutWatch {
  public:
    bool ignoreLayout = false;

    float minWidth() const override { return min_[0]; }
    float minHeight() const override { return min_[1]; }
    float preferredWidth() const override { return preferred_[0]; }
    float preferredHeight() const override { return preferred_[1]; }
    float flexibleWidth() const override { return flexible_[0]; }
    float flexibleHeight() const override { return flexible_[1]; }
    int layoutPriority() const override { return priority_; }

    void setMinWidth(float v) { set(min_[0], v); }
    void setMinHeight(float v) { set(min_[1], v); }
    void setPreferredWidth(float v) { set(preferred_[0], v); }
    void setPreferredHeight(float v) { set(preferred_[1], v); }
    void setFlexibleWidth(float v) { set(flexible_[0], v); }
    void setFlexibleHeight(float v) { set(flexible_[1], v); }
    void setLayoutPriority(int v);
    void setIgnoreLayout(bool v);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    bool pollLayoutChange() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void set(float& field, float v);
    void setDirty();

    float min_[2] = {-1, -1};
    float preferred_[2] = {-1, -1};
    float flexible_[2] = {-1, -1};
    int priority_ = 1;
    bool lastIgnore_ = false;
    bool watching_ = false;
};

}  // namespace qv
