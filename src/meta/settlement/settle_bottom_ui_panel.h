#pragma once
// The strip under the results card that invites a hard replay once a
// normal run has earned the song's hard chart: a line of text, the hard
// button and a "new" badge, laid out in a row that is rebuilt whenever the
// language changes the text.

#include "platform/scene/component.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"

namespace qv::game {

class SettleBottomUIPanel : public Component {
  public:
    ObjectId hardModeTip, hardBtn, newText;

    void onDestroy() override;

    void Init(int /*rank*/) {}
    // A normal run of a song with a hard chart that beats its saved stars
    // with two marks or more.
    bool NeedShowHardTips(int rank) const;
    // Shows the invitation when it is due; false when it is not, or when
    // the tip is missing from the template.
    bool TryShowHardTips(int rank);
    // Closes the results window.
    void Close();
    // Rebuilds the row's layout after a text change.
    void OnHasChanged(ObjectId layout);
    Routine ChangeLocalizationTxtLayout(ObjectId layout);

  private:
    void refreshLayout();
    bool localizationHandler = false;  // a language-change handler is registered
    RoutineHandle layoutRoutine_;
};

}  // namespace qv::game
