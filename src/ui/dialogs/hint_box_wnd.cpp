/*
 * Queues short messages and turns them into floating lines, one at a time. The static Show opens
 * or shows the window and queues the text; step, run from the control helper's update, takes a
 * message out, pushes the present lines up and spawns the new one. Each line carries a sequence
 * that fades it in, holds it, fades it out and removes it. The lists of lines and sequences both
 * run newest first, but a line pushed out early loses its sequence at once and stays in mLines
 * until its fade ends.
 */
#include "ui/dialogs/hint_box_wnd.h"

#include <algorithm>

#include "core/control_helper.h"
#include "platform/anim/tweens.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/template_instantiate.h"
#include "platform/scene/world.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

TweenHandle fadeTo(Object& line, float alpha, float seconds) {
    World& world = line.world();
    // The tween keeps the id, not the pointer, and looks the line up at each use, so a line
    // destroyed midway is skipped.
    ObjectId id = line.id();
    auto get = [&world, id] {
        Object* o = world.get(id);
        return o ? dialog::alphaOf(o) : 0.0f;
    };
    auto set = [&world, id](float a) { dialog::setAlpha(world.get(id), a); };
    return world.service<Tweens>().to(get, set, alpha, seconds).setTarget(line);
}

// Moves the line's anchored position up by kRise (relative to wherever it is
// when the tween starts).
TweenHandle rise(Object& line) {
    World& world = line.world();
    ObjectId id = line.id();
    auto get = [&world, id] {
        Object* o = world.get(id);
        return o ? RectTransform::of(*o).anchoredPosition().y : 0.0f;
    };
    auto set = [&world, id](float y) {
        if (Object* o = world.get(id)) {
            RectTransform& rt = RectTransform::of(*o);
            rt.setAnchoredPosition({rt.anchoredPosition().x, y});
        }
    };
    // Relative, so kRise is a distance: a new line goes from -250 to -200, and the next push takes
    // it on to -150.
    return world.service<Tweens>()
        .to(get, set, HintBoxWnd::kRise, HintBoxWnd::kMoveSeconds)
        .setRelative()
        .setEase(Ease::OutQuad)
        .setTarget(line);
}

}  // namespace

void HintBoxWnd::Show(const std::string& msg) {
    auto w = dialog::openOrShow<HintBoxWnd>();
    Object* wnd = w->WndObject();
    if (!wnd) return;
    w->ShowMessage(msg);
    if (UIRoot* root = UIRoot::Instance())
        if (Object* layer = root->RootLayer(w->CanvasLayer()); layer && wnd->parent() != layer)
            wnd->setParent(layer, true);
}

bool HintBoxWnd::OnOpen() {
    if (Object* message = Control("message")) {
        // The template's own line stays inactive and serves only as the pattern that spawn copies.
        mMessagePrefab = message->id();
        message->setActive(false);
    }
    if (ControlHelper* helper = ControlHelper::Attach(WndObject()))
        helper->OnUpdate.set(lifetime(), [this] { step(); });
    if (Canvas* own = WndObject() ? WndObject()->getComponent<Canvas>() : nullptr)
        if (Canvas* layer = OwnCanvas()) own->setSortingLayerName(layer->sortingLayerName());
    return true;
}

void HintBoxWnd::ShowMessage(const std::string& msg) {
    // The size is tested before the push, so a third message still gets in. With A, B, C and D
    // sent in one frame to an empty queue, D is refused here, step drops A, and B is shown before
    // C.
    if (mMessageQueue.size() <= MaxMessages) mMessageQueue.push_back(msg);
    bool running = std::any_of(mTweens.begin(), mTweens.end(),
                               [](const SequenceHandle& s) { return s.isActive(); });
    // step does not count mTimer down while the queue is empty. Without this reset, a hint that
    // comes after a quiet spell would still wait out the delay left by the last one.
    if (!running) mTimer = 0;
}

std::vector<Object*> HintBoxWnd::lines() const {
    std::vector<Object*> out;
    Object* wnd = WndObject();
    if (!wnd) return out;
    for (ObjectId id : mLines)
        if (Object* o = wnd->world().get(id)) out.push_back(o);
    return out;
}

void HintBoxWnd::step() {
    Object* wnd = WndObject();
    if (!wnd || mMessageQueue.empty()) return;
    while (mMessageQueue.size() > MaxMessages) mMessageQueue.pop_front();
    // The step that brings the timer to zero or below still returns; the next one spawns.
    if (mTimer > 0) {
        mTimer -= wnd->world().time().deltaTime;
        return;
    }
    mTimer = delay;
    std::string msg = std::move(mMessageQueue.front());
    mMessageQueue.pop_front();
    // Before spawn, because the new line brings its own rise and must not be pushed as well.
    pushLines();
    spawn(msg);
}

void HintBoxWnd::pushLines() {
    Object* wnd = WndObject();
    if (!wnd) return;
    World& world = wnd->world();
    std::vector<ObjectId> snapshot = mLines;
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        Object* line = world.get(snapshot[i]);
        if (!line) continue;
        // The two newest lines only move up; with the line about to spawn they make three. Older
        // ones also fade out and go.
        if (i < 2) {
            rise(*line);
        } else if (i < mTweens.size()) {
            // Killed first, or the sequence would go on writing the same alpha as the fade below.
            mTweens[i].kill(false);
            mTweens.erase(mTweens.begin() + static_cast<long>(i));
            rise(*line);
            ObjectId id = line->id();
            fadeTo(*line, 0, kPushOutSeconds).onComplete(lifetime(), [this, id] {
                removeLine(id);
            });
        }
    }
}

void HintBoxWnd::spawn(const std::string& msg) {
    Object* wnd = WndObject();
    Object* prefab = wnd ? wnd->world().get(mMessagePrefab) : nullptr;
    if (!prefab) return;
    World& world = wnd->world();
    Object* line = instantiateCopy(*prefab, wnd);
    if (!line) return;
    line->setActive(true);
    RectTransform::of(*line).setAnchoredPosition({0, kSpawnY});
    line->transform().setLocalScale(glm::vec3(1));
    dialog::setText(dialog::textOf(Control("Content", line)), msg);
    dialog::setAlpha(line, 0);
    ObjectId id = line->id();
    // In all 1.8 s: 0.15 s of fade-in and rise together, 1.5 s of rest and 0.15 s of fade-out.
    SequenceHandle life = world.service<Tweens>().sequence();
    life.setTarget(*line);
    life.append(fadeTo(*line, 1, kMoveSeconds))
        .join(rise(*line))
        .appendInterval(kShowSeconds)
        .append(fadeTo(*line, 0, kFadeOutSeconds))
        .appendCallback(lifetime(), [this, id, life] {
            // Searched by handle, since the index shifts whenever a newer line is put in front.
            auto it = std::find(mTweens.begin(), mTweens.end(), life);
            if (it != mTweens.end()) mTweens.erase(it);
            removeLine(id);
        });
    // Both go in at the front, so a line and its sequence share an index, which pushLines relies
    // on.
    mLines.insert(mLines.begin(), id);
    mTweens.insert(mTweens.begin(), life);
}

void HintBoxWnd::removeLine(ObjectId line) {
    std::erase(mLines, line);
    Object* wnd = WndObject();
    if (!wnd) return;
    if (Object* o = wnd->world().get(line)) wnd->world().destroy(*o);
}

}  // namespace qv::game
