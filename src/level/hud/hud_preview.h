#pragma once
// Lets the HUD be looked at alone: over a running scenery it plays the
// messages a run would send (score, judgements, floating points, lives,
// the fever gauge and the fever, the progress with its three marks, a boss,
// the endless round banner, a death with its revive offer) on a fixed
// timeline, and answers the windows' direct calls as the level would: the
// pause button stops the timeline, the countdown starts it again, a revive
// gives the lives back. Perfects fly from the road to the fever gauge.

#include <any>
#include <array>
#include <memory>
#include <string>

#include "level/hud/hud_run.h"
#include "platform/scene/component.h"

namespace qv {
class Template;
}

namespace qv::game {

class HudPreview : public Component {
  public:
    // Template fields.
    std::string backdrop = "level/scenery/preview";  // scene behind the HUD
    std::string flyer = "Effect/PointParticles";     // the Perfects' flyer
    float runSeconds = 40;                           // song time of the stand-in run
    float startDelay = 0.6f;                         // s before the run begins
    bool tutorial = false;  // false: the saved tutorial flag is cleared for a regular HUD

    float clock() const { return clock_; }
    bool paused() const { return paused_; }

    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    // The stand-in run the windows read.
    class Source : public HudRunSource {
      public:
        explicit Source(HudPreview& preview) : preview_(preview) {}
        void ResumeLife(int num) override;
        bool IsInFever() const override { return preview_.fever_; }
        void FeverEnded() override {}
        float Progress() const override;
        float GameProgress() const override;
        std::array<float, 3> StarValues() const override { return preview_.stars_; }
        void PauseGame() override { preview_.paused_ = true; }
        void ShowGameOver() override;
        void LetRunMove() override { preview_.paused_ = false; }
        bool RunEnded() const override;
        void ShowFirstSongPanel() override;
        void MarkRunEnded() override {}  // the stand-in run ends by its clock alone

      private:
        HudPreview& preview_;
    };
    void openHud();
    void beat(int index);
    void hit(bool perfect);
    void miss();
    void send(std::string_view type, std::any data = {}) const;
    void flyToFever();

    float clock_ = 0;  // song time of the run, s
    float sinceStart_ = 0;
    bool opened_ = false;
    bool paused_ = false;
    bool dead_ = false;
    bool fever_ = false;
    int nextBeat_ = 0;
    int score_ = 0;
    int combo_ = 0;
    int lives_ = 3;
    int feverGauge_ = 0;  // Perfects toward the next fever, of 20
    float feverLeft_ = 0;
    int starsLit_ = 0;
    std::array<float, 3> stars_{0.22f, 0.55f, 0.86f};
    std::shared_ptr<const Template> flyerTemplate_;
    Source source_{*this};
};

}  // namespace qv::game
