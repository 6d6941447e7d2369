/*
 * Lowers the common items below the canvas of the highest holder and gives them back when the last
 * holder lets go. Hold and Release only edit the list of holders; apply then undoes the present
 * lowering and builds it again from that list. What was changed on each item is kept in the
 * lowered list, so that giving back touches just those items.
 */
#include "ui/backdrop/common_items_hold.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/game_context.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/component_ref.h"
#include "ui/ui_root.h"
#include "ui/window_style.h"

namespace qv::game::CommonItemsHold {
namespace {

// The group that stopped an item's touches and the canvas that draws it
// below the shade.
struct Lowered {
    Ref<qv::CanvasGroup> group;
    Ref<Canvas> canvas;
};

struct HoldStatics {
    std::vector<std::pair<std::string, ECanvasLayer>> holders;
    std::vector<Lowered> lowered;
};

HoldStatics& statics() {
    return GameContext::current().statics<HoldStatics>(typeid(HoldStatics));
}

void giveBack(HoldStatics& s) {
    for (Lowered& item : s.lowered) {
        if (item.group) item.group->blocksRaycasts = true;
        if (item.canvas) item.canvas->overrideSorting = false;  // with the Common canvas again
    }
    s.lowered.clear();
}

void lowerBelow(HoldStatics& s, ECanvasLayer layer) {
    UIRoot* root = UIRoot::Instance();
    if (!root || !root->CommonComponentExists()) return;
    Canvas* own = root->CanvasOf(layer);
    Canvas* common = root->CanvasOf(ECanvasLayer::Common);
    // Compared by effective sorting layer: a canvas on the Common canvas's layer or above it
    // leaves the items as they are.
    if (!own || !common || own->effectiveSortingLayer() >= common->effectiveSortingLayer()) return;
    for (Object* o : root->CommonItemObjects()) {
        auto& group = o->getOrAddComponent<qv::CanvasGroup>();
        // Such an item is not recorded either, so giveBack does not switch its touches on against
        // that window's wish.
        if (!group.blocksRaycasts) continue;  // kept from touch by its own window
        group.blocksRaycasts = false;
        auto& canvas = o->getOrAddComponent<Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingLayer = own->effectiveSortingLayer();
        // One below the holder's canvas: if that sorts at order 5, the items get 4 on the same
        // sorting layer.
        canvas.sortingOrder = own->effectiveSortingOrder() - 1;
        s.lowered.push_back({Ref<qv::CanvasGroup>(&group), Ref<Canvas>(&canvas)});
    }
}

// The items follow the highest holder, or go back when none is left.
void apply(HoldStatics& s) {
    // Has to come first: items still lowered have blocksRaycasts off, and lowerBelow would pass
    // over them. When the higher of two holders lets go, the items are given back and then lowered
    // again below the remaining one.
    giveBack(s);
    if (s.holders.empty()) return;
    const auto top =
        std::max_element(s.holders.begin(), s.holders.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    lowerBelow(s, top->second);
}

}  // namespace

void Hold(std::string_view holder, ECanvasLayer layer) {
    HoldStatics& s = statics();
    // Removing the old entry first keeps one entry per name, so a single Release ends the hold
    // however often it was taken.
    std::erase_if(s.holders, [&](const auto& h) { return h.first == holder; });
    s.holders.emplace_back(std::string(holder), layer);
    apply(s);
}

void Release(std::string_view holder) {
    HoldStatics& s = statics();
    if (std::erase_if(s.holders, [&](const auto& h) { return h.first == holder; }) == 0) return;
    apply(s);
}

bool Held() {
    // Tells whether items are lowered now, not whether there are holders: a hold on a layer that
    // lowers nothing leaves this false.
    return !statics().lowered.empty();
}

}  // namespace qv::game::CommonItemsHold
