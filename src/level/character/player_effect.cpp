/*
 * Drives the runner's particle effects, addressed by side, state or slot number. onCreate turns
 * the panels' children into a flat table of ids, fits the rings to the played song's scene and
 * records the sizes and positions that later calls return to. Panel states switch by layer, while
 * the strength of the idle rings lives in their material's tint alpha, which the two fade routines
 * step and read back. Those routines share isClickPanelFadeOut, by which a fade out ends a fade
 * in. Effects that are not there are skipped, and theme colours are handled only while a
 * controller answers through the hooks.
 */
#include "level/character/player_effect.h"

#include <typeinfo>

#include "core/game_context.h"
#include "core/gold_finger_manager.h"
#include "core/util.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "data/scene_data.h"
#include "data/song_data.h"
#include "level/character/effect_materials.h"
#include "platform/base/log.h"
#include "platform/render/material_library.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv::game {

namespace {

constexpr float kFullPanelAlpha = 0.5f;  // the idle rings' tint alpha at full strength
constexpr float kPanelAlphaStep = 0.05f;
constexpr float kAlphaSlack = 1e-4f;  // sums of steps land a hair off their mark

// Takes the object's own system before one below it. Null in gives null out, here and in
// firstChild, so the lookups can be nested without checks between them.
ParticleSystem* particleOf(Object* object) {
    if (!object) return nullptr;
    if (auto* own = object->getComponent<ParticleSystem>()) return own;
    return object->getComponentInChildren<ParticleSystem>(true);
}

Object* firstChild(Object* object) {
    return object && !object->children().empty() ? object->children().front() : nullptr;
}

void activate(Object* object) {
    if (object && !object->activeSelf()) object->setActive(true);
}

const SceneData* playedScene() {
    const auto& song = DataManager::PlaySong();
    if (!song) return nullptr;
    return SceneDataManager::Instance().GetItem(song->Scene);
}

// The material a particle effect draws with, made its own so that a tint
// change stays with it.
Material* ownMaterial(ParticleSystem& ps) {
    // The first call copies the shared material and later calls return that copy, so successive
    // tint changes act on one material. Null when the effect has no material.
    if (!ps.look.material) {
        const Material* shared = ps.material();
        if (!shared) return nullptr;
        ps.look.material = std::make_shared<Material>(*shared);
    }
    return ps.look.material.get();
}

}  // namespace

// Kept by the current GameContext, so one must exist; registerThemeColours and onDestroy check for
// that first.
ThemeParticleHooks& PlayerEffect::themeHooks() {
    return GameContext::current().statics<ThemeParticleHooks>(typeid(PlayerEffect));
}

Object* PlayerEffect::Obj(ObjectId id) const {
    return world().get(id);
}

// With no tuning manager the beat effects are on; with one they need a beatEffect of at least 1.
bool PlayerEffect::beatEffectsOn() {
    auto* tuning = GoldFingerManager::existing();
    return !tuning || tuning->beatEffect >= 1;
}

// The idle effect is state 0, hence entry 0 for the left side and 4 for the right, and its ring
// sits in the first child. The side must be 0 or 1.
ParticleSystem* PlayerEffect::IdlePanelParticle(int side) const {
    return particleOf(firstChild(Obj(clickPanelEffect[static_cast<std::size_t>(4 * side)])));
}

// The panel entries must be filled before the scene tuning, the theme colours and the ink wash,
// which find their effects through them.
void PlayerEffect::onCreate() {
    ensureEffectMaterials(world());
    for (int side : {0, 1}) {
        Object* panel = Obj(clickPanel[static_cast<std::size_t>(side)]);
        if (!panel) continue;
        // Keeps ids rather than child positions, so applyInkWash can reorder the panel without
        // upsetting the entries. Child 3 of the right panel becomes entry 7; a panel with fewer
        // than four children leaves its remaining entries unset.
        for (int i = 0; i < 4 && i < static_cast<int>(panel->children().size()); ++i)
            clickPanelEffect[static_cast<std::size_t>(i + 4 * side)] =
                panel->children()[static_cast<std::size_t>(i)]->id();
    }
    applySceneTuning();
    registerThemeColours();
    for (int i : {0, 1})
        if (ParticleSystem* beat = beatEffect[static_cast<std::size_t>(i)].get())
            beatEffectOriginalPos[static_cast<std::size_t>(i)] = beat->transform().localPosition();
    if (const SceneData* scene = playedScene(); scene && scene->Id == kInkWashScene) applyInkWash();
}

void PlayerEffect::applySceneTuning() {
    const SceneData* scene = playedScene();
    // A negative rate keeps the template's size. Otherwise it counts as a fraction of
    // BuffData_Amplify: a rate equal to that changes nothing, and half of it halves the ring.
    if (scene && scene->PerfectAreaRateView >= 0)
        for (int side : {0, 1})
            if (ParticleSystem* ps = IdlePanelParticle(side))
                ps->main.startSize = ps->main.startSize.peak() *
                                     static_cast<float>(scene->PerfectAreaRateView) /
                                     ConstantData::BuffData_Amplify;
    // Recorded after the scaling, so ExpandClickPanel and ResetClickPanelSize work from the
    // scene's size, not the template's.
    for (int side : {0, 1}) {
        ParticleSystem* ps = IdlePanelParticle(side);
        orignalClickPanelSize[static_cast<std::size_t>(side)] = ps ? ps->main.startSize.peak() : 0;
    }
    if (scene && scene->PerfectAreaX >= 0) {
        // PerfectAreaX is in thousandths: 1200 puts the right ring at 1.2 and the left one at
        // -1.1. The cast comes before the division to keep the fraction.
        const float x = static_cast<float>(scene->PerfectAreaX) / 1000;
        // The left ring sits a tenth further in, as the lanes are drawn.
        if (Object* left = Obj(clickPanel[0])) {
            glm::vec3 p = left->transform().localPosition();
            left->transform().setLocalPosition({-x + 0.1f, p.y, p.z});
        }
        if (Object* right = Obj(clickPanel[1])) {
            glm::vec3 p = right->transform().localPosition();
            right->transform().setLocalPosition({x, p.y, p.z});
        }
    }
}

void PlayerEffect::registerThemeColours() {
    if (!GameContext::exists()) return;
    ThemeParticleHooks& hooks = themeHooks();
    if (!hooks.exists || !hooks.exists()) return;
    // Filled even when there is no addParticle hook; onDestroy hands this same list to
    // removeParticle.
    for (auto& beat : beatEffect)
        if (beat) themed_.push_back(beat.get());
    for (auto& boss : bossExplodeEffect)
        if (boss) themed_.push_back(boss.get());
    if (hooks.addParticle)
        for (ParticleSystem* ps : themed_) hooks.addParticle(*ps);
    // State 3 of each side: 3 + 4 x 0 and 3 + 4 x 1.
    for (std::size_t entry : {3u, 7u})
        if (ParticleSystem* perfect = particleOf(firstChild(Obj(clickPanelEffect[entry]))))
            if (hooks.addTest) hooks.addTest(*perfect);
}

void PlayerEffect::onDestroy() {
    if (!GameContext::exists()) return;
    ThemeParticleHooks& hooks = themeHooks();
    // Asked anew, since the controller may be gone before the rig is.
    if (!hooks.exists || !hooks.exists()) return;
    // The effects go with the rig, still in memory until the frame's end.
    if (hooks.removeParticle)
        for (ParticleSystem* ps : themed_) hooks.removeParticle(*ps);
    themed_.clear();
    if (hooks.clearTest) hooks.clearTest();
}

void PlayerEffect::applyInkWash() {
    auto& library = world().service<MaterialLibrary>();
    // A missing material comes back as null after the warning, and setRenderer then leaves the
    // effect alone.
    auto material = [&library](const char* name) {
        auto m = library.get(name);
        if (!m) log::warn("ink-wash material {} is missing; the effect keeps its own", name);
        return m;
    };
    // Changes the object itself and not its children, for whichever of the two components it has.
    auto setRenderer = [](Object* object, const std::shared_ptr<Material>& m) {
        if (!object || !m) return;
        if (auto* ps = object->getComponent<ParticleSystem>()) ps->look.material = m;
        if (auto* mr = object->getComponent<MeshRenderer>()) mr->sharedMaterial = m;
    };
    // Idle rings: larger, ink-brushed, turning backwards once a second.
    const auto ring = material("Material/shuimoquan");
    for (std::size_t entry : {0u, 4u})
        if (Object* idle = firstChild(Obj(clickPanelEffect[entry]))) {
            idle->transform().setLocalScale(glm::vec3(3));
            setRenderer(idle, ring);
            if (auto* ps = idle->getComponent<ParticleSystem>())
                ps->overLifetime.rotationSpeed = -360.0f;
        }
    const auto cube = material("Material/CubeMuti");
    auto inkBurst = [&](ParticleSystem* ps) {
        if (!ps) return;
        setRenderer(&ps->object(), cube);
        if (auto* inner = particleOf(firstChild(&ps->object())))
            inner->main.startColor = Color::white();
    };
    for (auto& beat : beatEffect) inkBurst(beat.get());
    for (auto& boss : bossExplodeEffect) inkBurst(boss.get());
    // The Click and Perfect effects become children 4 and 5 of their panel,
    // behind the ink-wash extras.
    for (int side : {0, 1}) {
        const auto base = static_cast<std::size_t>(4 * side);
        // Click moves first and Perfect second, so Perfect ends last. In a panel of six, children
        // 0 1 2 3 4 5 become 0 2 4 5 1 3, with Click at 4 and Perfect at 5.
        if (Object* click = Obj(clickPanelEffect[base + 1])) click->setAsLastSibling();
        if (Object* perfect = Obj(clickPanelEffect[base + 3])) perfect->setAsLastSibling();
    }
    const auto slash = material("Material/Slash10");
    for (std::size_t i = 0; i < 6; ++i) setRenderer(Obj(hitBladeEffect[i]), slash);
    // This blade may hold several systems, so everything under it is changed rather than the
    // object alone.
    if (Object* both = Obj(hitBladeEffect[6])) {
        const auto bw = material("Material/Attack4_BW");
        std::vector<ParticleSystem*> systems;
        both->getComponentsInChildren(systems, true);
        for (ParticleSystem* ps : systems)
            if (bw) ps->look.material = bw;
    }
    const auto whirl = material("Material/Slash04_shuimo");
    const auto dust = material("Material/SlashDust01_shuimo");
    for (ObjectId id : whirlWeaponEffect) {
        setRenderer(Obj(id), whirl);
        setRenderer(firstChild(Obj(id)), dust);
    }
}

// States 1 and 3 are played on top of what the panel shows and leave the idle ring as it is. State
// 0 brings the idle ring back, while state 2 hides it and shows nothing in its place.
void PlayerEffect::ClickPanelSetState(int index, int state) {
    auto effect = [this, index](int s) {
        return Obj(clickPanelEffect[static_cast<std::size_t>(s + 4 * index)]);
    };
    // The lambda is not called before this check, which keeps its index inside the eight entries.
    // Its stride is a fixed 4: with a larger clickPanelStateNum, state 4 of the left side would
    // reach the right side's idle effect.
    if (index < 0 || index > 1 || state < 0 || state >= clickPanelStateNum) return;
    if (state == 1 || state == 3) {
        if (Object* e = effect(state)) {
            Util::ChangeChildrenLayer(*e, kPanelLayerShown);
            if (ParticleSystem* ps = particleOf(e)) ps->play();
        }
        return;
    }
    for (int s : {0, 2})
        if (Object* e = effect(s); e && e->layer() == kPanelLayerShown)
            Util::ChangeChildrenLayer(*e, kPanelLayerHidden);
    if (state == 0)
        if (Object* idle = effect(0)) Util::ChangeChildrenLayer(*idle, kPanelLayerShown);
}

// Works on each ring's own copy of the material, so other users of the shared one keep their
// strength. The tint is read first so that its colour survives the change of alpha.
void PlayerEffect::setIdlePanelAlpha(float alpha) {
    for (int side : {0, 1})
        if (ParticleSystem* ps = IdlePanelParticle(side))
            if (Material* m = ownMaterial(*ps)) {
                Color tint = m->getColor("_TintColor");
                tint.a = alpha;
                m->setColor("_TintColor", tint);
            }
}

// The left ring stands for both, as setIdlePanelAlpha gives them the same value. Before the first
// change there may be no own copy yet, and the shared material is read instead.
float PlayerEffect::idlePanelAlpha() const {
    ParticleSystem* ps = IdlePanelParticle(0);
    if (!ps) return 0;
    const Material* m = ps->look.material ? ps->look.material.get() : ps->material();
    return m ? m->getColor("_TintColor").a : 0;
}

Routine PlayerEffect::ClickPanelFadeIn() {
    // Cleared so the loop can run after an earlier fade out. ClickPanelFadeOut sets it again,
    // which ends the loop at its next check.
    isClickPanelFadeOut = false;
    setIdlePanelAlpha(0);
    // 0.05 a tenth of a second: full strength (0.5) after about a second.
    while (idlePanelAlpha() < kFullPanelAlpha - kAlphaSlack && !isClickPanelFadeOut) {
        setIdlePanelAlpha(std::min(kFullPanelAlpha, idlePanelAlpha() + kPanelAlphaStep));
        co_await waitSeconds(0.1f);
    }
}

Routine PlayerEffect::ClickPanelFadeOut() {
    // The flag stays set once the fade is done, so further calls do nothing until ClickPanelFadeIn
    // clears it.
    if (isClickPanelFadeOut) co_return;
    isClickPanelFadeOut = true;
    // Starts from full strength even if a fade in was only part way: from 0.2 the rings jump to
    // 0.5 and then fall to 0 in ten steps.
    setIdlePanelAlpha(kFullPanelAlpha);
    while (idlePanelAlpha() > kAlphaSlack) {
        setIdlePanelAlpha(std::max(0.0f, idlePanelAlpha() - kPanelAlphaStep));
        co_await waitSeconds(0.1f);
    }
}

// Scales the recorded size rather than the current one, so repeated calls do not compound.
void PlayerEffect::ExpandClickPanel() {
    for (int side : {0, 1})
        if (ParticleSystem* ps = IdlePanelParticle(side))
            ps->main.startSize = orignalClickPanelSize[static_cast<std::size_t>(side)] *
                                 ConstantData::perfectAreaSizeRate();
}

void PlayerEffect::ResetClickPanelSize() {
    for (int side : {0, 1})
        if (ParticleSystem* ps = IdlePanelParticle(side))
            ps->main.startSize = orignalClickPanelSize[static_cast<std::size_t>(side)];
}

void PlayerEffect::SetBeatEffectLoop(int index, bool isLoop, bool dontPlay) {
    if (!beatEffectsOn() || index < 0 || index > 1) return;
    ParticleSystem* beat = beatEffect[static_cast<std::size_t>(index)].get();
    if (!beat) return;
    activate(&beat->object());
    // A loop that is already running is left alone, so repeating the call does not restart it.
    if (isLoop && beat->isPlaying() && beat->main.looping) return;
    beat->main.looping = isLoop;
    // With isLoop false and dontPlay true the call just ends the looping, and the effect is not
    // started afresh.
    if (!dontPlay) beat->play();
    // SetBeatEffectPos may have moved the effect to a hit; a loop belongs at the rest position.
    if (isLoop) ResumeBeatEffectPos(index);
}

void PlayerEffect::ResumeBeatEffectPos(int index) {
    if (index < 0 || index > 1) return;
    const glm::vec3 rest = beatEffectOriginalPos[static_cast<std::size_t>(index)];
    if (ParticleSystem* beat = beatEffect[static_cast<std::size_t>(index)].get())
        beat->transform().setLocalPosition(rest);
    if (ParticleSystem* companion = beatEffect[static_cast<std::size_t>(index + 2)].get())
        companion->transform().setPosition(rest);
}

void PlayerEffect::ModifyBeatEffectNum(int index, bool isPerfect, bool isHold) {
    if (!beatEffectsOn() || index < 0 || index > 1) return;
    ParticleSystem* beat = beatEffect[static_cast<std::size_t>(index)].get();
    if (!beat) return;
    // Zero counts silence the lane's own burst. A Perfect tap keeps them at zero and plays the
    // companion instead; a hold that is not Perfect keeps them at zero too.
    int lo = 0, hi = 0;
    if (isPerfect && !isHold) {
        if (ParticleSystem* companion = beatEffect[static_cast<std::size_t>(index + 2)].get())
            companion->play();
    } else if (isPerfect) {
        lo = minGoodBeatEffectParticleNum;
        hi = maxGoodBeatEffectParticleNum;
    } else if (!isHold) {
        lo = minPerfectBeatEffectParticleNum;
        hi = maxPerfectBeatEffectParticleNum;
    }
    const auto& song = DataManager::PlaySong();
    // In modes other than 0 the bursts are halved: 16 to 24 becomes 8 to 12.
    if (song && song->ModeType() != 0) {
        lo /= 2;
        hi /= 2;
    }
    // The first burst carries the counts and is made if there is none. The lane's own effect is
    // not started here; SetBeatEffectLoop does that.
    auto& bursts = beat->emission.bursts;
    if (bursts.empty()) bursts.push_back({});
    bursts.front().minCount = lo;
    bursts.front().maxCount = hi;
}

// Takes 0 to 3, so the companions can be hidden as well. SetBeatEffectLoop switches a lane's own
// effect on again.
void PlayerEffect::HideBeatEffect(int index) {
    if (index < 0 || index > 3) return;
    if (ParticleSystem* beat = beatEffect[static_cast<std::size_t>(index)].get())
        beat->object().setActive(false);
}

void PlayerEffect::SetBeatEffectPos(int index, float x, float y, float z) {
    if (index < 0 || index > 1) return;
    // The companion moves with its lane: index 1 moves effects 1 and 3.
    for (int i : {index, index + 2})
        if (ParticleSystem* ps = beatEffect[static_cast<std::size_t>(i)].get())
            ps->transform().setPosition({x, y, z});
}

void PlayerEffect::ShowBladeEffect(int index) {
    if (index < 0 || index >= static_cast<int>(hitBladeEffect.size())) return;
    Object* blade = Obj(hitBladeEffect[static_cast<std::size_t>(index)]);
    activate(blade);
    if (ParticleSystem* ps = particleOf(blade)) ps->play();
}

// Stops the particles but leaves the object active, unlike HideBeatEffect.
void PlayerEffect::HideBladeEffect(int index) {
    if (index < 0 || index >= static_cast<int>(hitBladeEffect.size())) return;
    Object* blade = Obj(hitBladeEffect[static_cast<std::size_t>(index)]);
    activate(blade);
    if (ParticleSystem* ps = particleOf(blade)) ps->stop();
}

void PlayerEffect::ShowWhirlWeaponEffect(int index) {
    if (index < 0 || index > 1) return;
    Object* whirl = Obj(whirlWeaponEffect[static_cast<std::size_t>(index)]);
    activate(whirl);
    for (ParticleSystem* ps : {particleOf(whirl), particleOf(firstChild(whirl))})
        if (ps) {
            ps->main.looping = true;
            ps->play(false);
        }
}

// Ends the looping rather than stopping the systems, so the current cycle can run out.
// ShowWhirlWeaponEffect turns looping on again.
void PlayerEffect::HideWhirlWeaponEffect(int index) {
    if (index < 0 || index > 1) return;
    Object* whirl = Obj(whirlWeaponEffect[static_cast<std::size_t>(index)]);
    for (ParticleSystem* ps : {particleOf(whirl), particleOf(firstChild(whirl))})
        if (ps) ps->main.looping = false;
}

void PlayerEffect::ShowMissEffect(bool value) {
    Object* miss = Obj(missEffect);
    if (!miss) return;
    miss->setActive(value);
    if (value)
        if (ParticleSystem* ps = particleOf(miss)) ps->play();
}

void PlayerEffect::PlayReviveEffect() {
    Object* effect = Obj(reviveEffect);
    if (!effect) {
        // Made on first use and then kept by its id. A failure is logged and leaves reviveEffect
        // as it was, so the next call tries again.
        auto made = GameContext::current().templates().instantiate(reviveName, world());
        if (!made) {
            log::error("revive effect {}: {}", reviveName, made.error().text());
            return;
        }
        effect = *made;
        reviveEffect = effect->id();
    }
    // Placed anew on each call, as the kept effect would otherwise play where the runner last
    // revived.
    effect->transform().setPosition(transform().position());
    effect->setActive(true);
    if (ParticleSystem* ps = particleOf(effect)) ps->play();
}

namespace {

// Moves the effect before playing it, so the particles start at the new place. The three position
// setters below go through here and therefore also play their effect.
void playAt(ParticleSystem* ps, float x, float y, float z) {
    if (!ps) return;
    activate(&ps->object());
    ps->transform().setPosition({x, y, z});
    ps->play();
}

}  // namespace

void PlayerEffect::SetDiamondBeatEffectPos(float x, float y, float z) {
    playAt(diamondBeatTF.get(), x, y, z);
}
void PlayerEffect::SetStarBeatEffectPos(float x, float y, float z) {
    playAt(starBeatTF.get(), x, y, z);
}
void PlayerEffect::SetBombEffectPos(float x, float y, float z) {
    playAt(bombTransform.get(), x, y, z);
}
void PlayerEffect::PlayBossExplode(float x, float y, float z, int index) {
    // Other values would fall outside the two boss effects, so they are ignored.
    if (index == 0 || index == 1)
        playAt(bossExplodeEffect[static_cast<std::size_t>(index)].get(), x, y, z);
}

}  // namespace qv::game
