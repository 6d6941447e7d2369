#pragma once
// One of the three marks on the HUD's progress bar. It wears the look of the
// song's reward (star, crown, cup, headphone or disc), sits dim until the
// reward is collected and then pops: grows past its size, lights its effect
// and settles.

#include <optional>
#include <string>

#include "platform/canvas/image.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"

namespace qv::game {

class SongData;

class ComStar : public Component {
  public:
    // The look of one reward kind.
    struct Look {
        std::string dimSprite;  // "IconImg/" name for starBg
        std::string litSprite;  // "IconImg/" name for star
        std::string effect;     // child of starBg's parent played at the pop
        float y = 0;            // anchored y of starBg
        bool blackStar = false;
    };
    // The look for a song, or none when the template's own look stays (a
    // video song outside the video scene).
    static std::optional<Look> LookFor(const SongData& song);

    Ref<Image> starBg;      // the dim look
    Ref<Image> star;        // the lit look
    ObjectId activeEffect;  // played when the mark lights
    float timeScale = 0.75f;

    // true: the pop; false: the dim state.
    void ActiveStar(bool value);
    bool lit() const { return lit_; }

    void onStart() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void applyLook(const Look& look);
    void placeEffect();
    Routine warmUp();
    bool lit_ = false;
};

}  // namespace qv::game
