/*
 * Sets the tip text and then places the two ornaments symmetrically around it. The order matters,
 * since the offset is computed from the width of the text just set.
 */
#include "ui/dialogs/tips_wnd.h"

#include <algorithm>

#include "ui/dialogs/dialog_support.h"

namespace qv::game {

bool TipsWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::IgnoreBlur;
    Object* content = Control("Content");
    mContent = dialog::textOf(content);
    tGetSize = content ? content->getComponent<TextGetSize>() : nullptr;
    Object* left = Control("LeftPoint");
    Object* right = Control("RightPoint");
    mLeftPoint = left ? left->getComponent<Image>() : nullptr;
    mRightPoint = right ? right->getComponent<Image>() : nullptr;
    return WindowBase::OnOpen();
}

void TipsWnd::SetText(const std::string& str) {
    // A hidden window still has its object and only needs Show; in every other case Open is
    // called.
    if (WndObject() && !Visible())
        Show();
    else
        Open();
    dialog::setText(mContent.get(), str);
    placeOrnaments();
}

float TipsWnd::ornamentOffset(float preferredWidth, float boxWidth, float gap) {
    // Half the visible text width plus the gap. With a box of 300 and a gap of 8, a text of 100
    // gives 58, while one of 400 is capped at the box and gives 158.
    return 0.5f * std::min(preferredWidth, boxWidth) + gap;
}

void TipsWnd::placeOrnaments() {
    Text* content = mContent.get();
    if (!content) return;
    // The TextGetSize component is preferred for measuring; without it the text's own preferred
    // width is used.
    float preferred = tGetSize ? tGetSize->GetSize().x : content->preferredWidth();
    float x = ornamentOffset(preferred, content->rectTransform().rect().size.x, imgAndTxtDelta);
    if (Image* left = mLeftPoint.get()) left->rectTransform().setAnchoredPosition({-x, 0});
    if (Image* right = mRightPoint.get()) right->rectTransform().setAnchoredPosition({x, 0});
}

}  // namespace qv::game
