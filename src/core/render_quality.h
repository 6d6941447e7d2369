#pragma once
// The render scale and the low-end settings, which the start-up driver keeps
// (it decides them from the machine's memory at start-up). The song windows
// and the settings switch them; the game's start-up registers the driver's
// side (core/provided.h).

namespace qv::game {

class RenderQuality {
  public:
    static constexpr const char* kName = "RenderQuality";
    virtual ~RenderQuality() = default;
    // Renders at GoldFingerManager::rtCamera percent of the window's pixels.
    virtual void SetLowResolution() = 0;
    // Renders at all of the window's pixels.
    virtual void ResetResolution() = 0;
    // Decides the visual-effects switch from the memory on first use and
    // applies it.
    virtual void ApplyLowState() = 0;
};

}  // namespace qv::game
