#pragma once
// Sizes its own rectangle to the minimum or preferred size of its content
// (the layout group or text on the same object), along either axis.

#include "platform/canvas/layout_provider.h"
#include "platform/scene/component.h"

namespace qv {

class ContentSizeFitter : public Component, public LayoutController, public LayoutWatch {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void setLayoutHorizontal() override { fit(0); }
    void setLayoutVertical() override { fit(1); }
    bool controlsSelf() const override { return true; }
    void setDirty();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    bool pollLayoutChange() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void fit(int axis);

    FitMode last_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace qv
