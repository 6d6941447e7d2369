/*
 * Keeps one counter's number and text in line with its getter, and formats numbers to fit their
 * box. Scene objects are held as ids and looked up at each use, so one that has been destroyed is
 * skipped. Changes from Update, FlyerArrived and FlyerLost go through show, which alone writes
 * curValue and the text and reports the change. While incoming_ is above 0 the number no longer
 * follows the wallet, and only arrivals move it.
 */
#include "meta/currency/ui_resource_item.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "meta/currency/resource_option.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "ui/event_trigger_listener.h"
#include "ui/ui_control.h"

namespace qv::game {
namespace {

// Gives none when the game context is gone, so a counter can still be called during shutdown.
Object* live(ObjectId id) {
    if (!GameContext::exists()) return nullptr;
    return GameContext::current().world().get(id);
}

ObjectId child(Object* root, std::string_view name) {
    Object* o = root ? FindControl(root, name, true) : nullptr;
    return o ? o->id() : ObjectId{};
}

// Whole numbers as the counters show them: 0.5 and above rounds up.
long long whole(float v) {
    return std::llround(v);
}

// The grouped number where it fits its box on one line at the text's size,
// else the abbreviated one: the counters keep one size side by side.
void showNumber(Text& t, long long number) {
    // The grouped text has to be set before measuring, because preferredWidth depends on the
    // text's present content.
    t.text = FormatGrouped(number);
    if (t.preferredWidth() > t.rectTransform().rect().size.x) t.text = FormatAbbreviated(number);
}

}  // namespace

std::string FormatGrouped(long long value) {
    std::string digits = std::to_string(std::llabs(value));
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: for 12345, n is 5 and at
        // i = 2 three are left, giving 12,345. The test i > 0 keeps 123456 from starting with a
        // comma.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

// For 12345 the K unit tries step 10, where q rounds to 1235 and is too long, then step 100, where
// q is 123 and one decimal gives 12.3K. 999950 still rounds to 1000 at whole thousands, so it
// moves on to M, where step 10000 gives q = 100 and the text 1.00M.
std::string FormatAbbreviated(long long value) {
    // Magnitudes in unsigned arithmetic, so the most negative value has one.
    const unsigned long long a = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
    const std::string sign = value < 0 ? "-" : "";
    if (a < 1000) return sign + std::to_string(a);
    static constexpr const char* kUnits[] = {"K", "M", "B", "T"};
    unsigned long long scale = 1000;
    for (std::size_t u = 0; u < std::size(kUnits); ++u, scale *= 1000) {
        // As many decimals as keep three digits after rounding: 9.995K is "10.0K".
        unsigned long long step = scale / 100;
        for (int decimals = 2; decimals >= 0; --decimals, step *= 10) {
            // Rounds half up in integers, so no floating-point error can shift a digit.
            const unsigned long long q = a / step + (a % step >= step / 2 ? 1 : 0);
            // Trillions without decimals accept more than three digits, as there is no larger unit
            // to move to.
            const bool last = u + 1 == std::size(kUnits) && decimals == 0;
            if (q >= 1000 && !last) continue;
            std::string digits = std::to_string(q);
            if (decimals > 0)
                digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
            return sign + digits + kUnits[u];
        }
    }
    return sign + std::to_string(a);  // not reached: the last unit takes any size
}

// A null root leaves the ids empty, and the counter then only keeps its value. The closing Update
// needs getter and style already set, since show picks the unlimited look by style. It starts from
// 0, so this first fill sends no change message.
UIResourceItem::UIResourceItem(Object* rootObject, int flag, ValueGetter read)
    : getter(std::move(read)), style(flag) {
    if (rootObject) root = rootObject->id();
    value = child(rootObject, "value");
    btnAdd = child(rootObject, "btnAdd");
    infinit = child(rootObject, "inifine");
    if (Object* add = live(btnAdd))
        EventTriggerListener::Get(*add).onPointerClick = [this](PointerEventData& e) {
            OnAddClick(e);
        };
    if (!getter)
        GameLog::Warn("ValueGetter() not implement, root of resource item is : {0}",
                      rootObject ? rootObject->name() : std::string("(none)"));
    Update();
}

Object* UIResourceItem::Root() const {
    return live(root);
}

int UIResourceItem::read() const {
    return getter ? getter() : 0;
}

void UIResourceItem::Update() {
    // While flyers are due the number waits for them; FlyerArrived moves it.
    show(incoming_ > 0 ? curValue : static_cast<float>(read()));
}

void UIResourceItem::FlyerArrived() {
    // With no launch on record the arrival is a plain refresh, which also keeps the division below
    // from dividing by zero.
    if (incoming_ <= 0) {
        Update();
        return;
    }
    // Each arrival takes an even share of what is still to come.
    const float target = static_cast<float>(read());
    // From 100 toward a wallet of 120 with four due, the arrivals show 105, 110, 115 and 120. The
    // wallet is read each time, so a change on the way is spread over the flyers left.
    const float shown = curValue + (target - curValue) / static_cast<float>(incoming_);
    --incoming_;
    // The last arrival shows the wallet's value itself, so rounding in the shares leaves no
    // remainder.
    show(incoming_ == 0 ? target : shown);
}

void UIResourceItem::FlyerLost() {
    // The remaining flyers take over the lost share: with 20 to go and four due, one loss makes
    // the next step 20 / 3 instead of 5.
    if (incoming_ > 0) --incoming_;
    if (incoming_ == 0) Update();
}

void UIResourceItem::show(float shown) {
    const float previous = curValue;
    // Stored before the message goes out, so a listener that reads CurValue gets the new number.
    curValue = shown;
    // Revive coins show the mark instead of the number, yet the text and curValue are still kept
    // up and changes are still reported.
    const bool unlimited = style == ResourceOption::ResCoin;
    if (Object* text = live(value)) {
        text->setActive(!unlimited);
        if (Text* t = text->getComponent<Text>()) showNumber(*t, whole(shown));
    }
    if (Object* mark = live(infinit)) mark->setActive(unlimited);
    // The first value after nothing is a fill, not a change.
    if (shown != previous && previous > 0.0001f) SendMessage_ValueChanged();
}

std::string UIResourceItem::ShownText() const {
    Object* text = live(value);
    Text* t = text ? text->getComponent<Text>() : nullptr;
    return t ? t->text : std::string();
}

void UIResourceItem::SetVisible(bool visible) {
    // Acts on the root, so icon, number and button go together; setActive is called only on a real
    // change.
    Object* o = live(root);
    if (o && o->activeSelf() != visible) o->setActive(visible);
}

bool UIResourceItem::Visible() const {
    Object* o = live(root);
    return o && o->activeSelf();
}

void UIResourceItem::OnAddClick(PointerEventData& e) {
    if (onAddClick) onAddClick(e);
}

// The payload is the item's own pointer, the type that AddValueChangeListener asks the message
// for; a payload of another type is ignored there.
void UIResourceItem::SendMessage_ValueChanged() {
    GlobalFunc::SendMessage(this, kFilterUI, EMessageType::ResourceChanged, this);
}

void UIResourceItem::AddValueChangeListener(const void* owner,
                                            std::function<void(UIResourceItem*)> fn) {
    GlobalFunc::addListener(
        EMessageType::ResourceChanged, kFilterUI, owner,
        [fn = std::move(fn)](const Message& m) {
            if (auto* const* item = m.get<UIResourceItem*>()) fn(*item);
        },
        ListenerTiming::Immediate);
}

// Takes the same type, filter and timing as the add, so only the owner has to be given.
void UIResourceItem::RemoveValueChangeListener(const void* owner) {
    GlobalFunc::removeListener(EMessageType::ResourceChanged, kFilterUI, owner,
                               ListenerTiming::Immediate);
}

}  // namespace qv::game
