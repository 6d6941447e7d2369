#pragma once
// The developer tuning panel: six diagnostic values (test bucket, ad pacing
// counts, effect switches) and six constants of the video search that can be
// edited while the game runs (in memory only). `hahahaha` opens it when the
// object it sits on is tapped; only a template that carries that component
// reaches the panel.

#include <string>

#include "platform/scene/component.h"
#include "ui/window.h"

namespace qv::game {

class hahahaWnd : public Window<hahahaWnd> {
  public:
    ECanvasLayer CanvasLayer() const override { return mCanvasLayer; }

    // A field's value: a decimal integer, else 0 (a fraction or an empty
    // field too).
    static int FieldValue(const std::string& text);
    // Reads the six fields into the constants, then closes.
    void Apply();

  protected:
    bool OnOpen() override;

  private:
    void setField(const char* name, const std::string& value);
    std::string field(const char* name) const;

    ECanvasLayer mCanvasLayer = ECanvasLayer::Guide;
};

// Opens the tuning panel when its object is tapped.
class hahahaha : public Component {
  public:
    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
