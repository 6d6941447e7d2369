/*
 * Tells the component registry which members of the HUD components a template can fill, and under
 * which names. Links to other objects or components are registered as references, plain tuning
 * values as fields. The panel has its own function because its array of marks needs hand-written
 * accessors, while the other components are plain chains of names and member pointers.
 */
#include "level/hud/register_hud_components.h"

#include <string>

#include "level/hud/com_star.h"
#include "level/hud/hud_preview.h"
#include "level/hud/in_game_panel.h"
#include "level/hud/track_mover.h"
#include "platform/scene/component_registry.h"

namespace qv::game {
namespace {

// The names are the keys by which templates address the members, so they keep their spelling, odd
// ones such as "ferverImg" and "TextRond" included. Renaming a key here cuts off the templates
// that use it; renaming just the C++ member does not.
void definePanel() {
    using P = InGamePanel;
    auto panel = ComponentRegistry::define<P>("InGamePanel");
    panel.reference("processBar", &P::processBar)
        .reference("popText", &P::popText)
        .reference("perfectBG", &P::perfectBG)
        .reference("goodBG", &P::goodBG)
        .reference("missBG", &P::missBG)
        .reference("missAllScreen", &P::missAllScreen)
        .reference("scoreText", &P::scoreText)
        .reference("ferverImg", &P::ferverImg)
        .reference("ferverText", &P::ferverText)
        .reference("feverTimeImg", &P::feverTimeImg)
        .reference("feverEnergyEffect", &P::feverEnergyEffect)
        .reference("pauseBtn", &P::pauseBtn)
        .reference("countDownPanel", &P::countDownPanel)
        .reference("countDownText", &P::countDownText)
        .reference("doubleScoreTips", &P::doubleScoreTips)
        .reference("notMissLine", &P::notMissLine)
        .reference("notGoodObj", &P::notGoodObj)
        .reference("handleImg", &P::handleImg)
        .reference("startImg", &P::startImg)
        .reference("supplyObj", &P::supplyObj)
        .reference("diamondAddScoreTxt", &P::diamondAddScoreTxt)
        .reference("bossSurplusTimesTxt", &P::bossSurplusTimesTxt)
        .reference("hpReduceTxt", &P::hpReduceTxt)
        .reference("hpTemplate", &P::hpTemplate)
        .reference("hpParent", &P::hpParent)
        .reference("hpTxt", &P::hpTxt)
        .reference("hpTxtView", &P::hpTxtView)
        .reference("hpBg", &P::hpBg)
        .reference("hpBgRightBottom", &P::hpBgRightBottom)
        .reference("roundAni", &P::roundAni)
        .reference("TextRond", &P::TextRond)
        .field("hpGray", &P::hpGray)
        .field("hpRed", &P::hpRed)
        .field("hpBlue", &P::hpBlue)
        .field("maxSize", &P::maxSize)
        .field("zoomInTime", &P::zoomInTime)
        .field("zoomOutTime", &P::zoomOutTime)
        .field("delayTime", &P::delayTime)
        .field("fadeTime", &P::fadeTime);
    // Written as stars0 .. stars2.
    for (std::size_t i = 0; i < 3; ++i)
        panel.reference(
            "stars" + std::to_string(i),
            [i](P& p, Object* target) {
                // An array element has no member pointer of its own, so the index is captured
                // instead, by value because the accessors outlive the loop. "stars1" thus sets
                // p.stars[1], and an empty target clears it.
                p.stars[i] = target ? target->getComponent<ComStar>() : nullptr;
            },
            [i](const P& p) { return referencedObject(p.stars[i]); }, &isComponentOf<ComStar>);
}

}  // namespace

void registerHudComponents() {
    static bool done = false;
    // Repeated calls return here, so several callers may ask for the registration and each
    // component is still defined once.
    if (done) return;
    done = true;
    definePanel();
    ComponentRegistry::define<ComStar>("ComStar")
        .reference("starBg", &ComStar::starBg)
        .reference("star", &ComStar::star)
        .reference("activeEffect", &ComStar::activeEffect)
        .field("timeScale", &ComStar::timeScale);
    // These eight members are the same ones that TrackMover::clone copies. A new setting has to be
    // added in both places, or copies of a flyer will fly with its default value.
    ComponentRegistry::define<TrackMover>("TrackMover")
        .reference("startTransform", &TrackMover::startTransform)
        .field("moveVelocity", &TrackMover::moveVelocity)
        .field("maxVelocity", &TrackMover::maxVelocity)
        .field("minVelocity", &TrackMover::minVelocity)
        .field("acceleration", &TrackMover::acceleration)
        .field("rotateVelocity", &TrackMover::rotateVelocity)
        .field("screenDelta", &TrackMover::screenDelta)
        .field("maxSize", &TrackMover::maxSize);
    // The preview is described by plain values alone; it links to no other object.
    ComponentRegistry::define<HudPreview>("HudPreview")
        .field("backdrop", &HudPreview::backdrop)
        .field("flyer", &HudPreview::flyer)
        .field("runSeconds", &HudPreview::runSeconds)
        .field("startDelay", &HudPreview::startDelay)
        .field("tutorial", &HudPreview::tutorial);
}

}  // namespace qv::game
