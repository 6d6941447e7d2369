#pragma once
// One line of tip text between two ornaments that hug the text's width; the
// tutorial sets it and hides it.

#include <string>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/text_get_size.h"
#include "ui/window.h"

namespace qv::game {

class TipsWnd : public Window<TipsWnd> {
  public:
    float imgAndTxtDelta = 8;  // gap between the text and each ornament, units
    ECanvasLayer mCanvasLayer = ECanvasLayer::Guide;

    // Shows the tip window with str: opens it, or shows it again when it was
    // hidden (the tutorial hides it between its steps and expects the next
    // tip to appear).
    void SetText(const std::string& str);
    // The x of the right ornament (the left one sits at minus it) for a text
    // of this preferred width in a box this wide.
    static float ornamentOffset(float preferredWidth, float boxWidth, float gap);

    Text* content() const { return mContent.get(); }
    Image* leftPoint() const { return mLeftPoint.get(); }
    Image* rightPoint() const { return mRightPoint.get(); }

    ECanvasLayer CanvasLayer() const override { return mCanvasLayer; }

  protected:
    bool OnOpen() override;

  private:
    void placeOrnaments();

    Ref<TextGetSize> tGetSize;
    Ref<Text> mContent;
    Ref<Image> mLeftPoint;
    Ref<Image> mRightPoint;
};

}  // namespace qv::game
