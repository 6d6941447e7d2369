#pragma once
// One counter of the currency bar: an icon, the number "value", the "+"
// button "btnAdd" and, for revive coins, the unlimited mark "inifine".
//
// The number follows the wallet at every refresh, except while flyers are on
// their way to this counter: then it holds and each arrival moves it a share
// of the way (the last one lands on the wallet). A flyer that never arrives
// (cut short, or its window gone) hands its share back, and once none is left
// in flight the number settles on the wallet, so the bar never stays behind.

#include <functional>
#include <string>

#include "platform/scene/object_id.h"

namespace qv {
class Object;
struct PointerEventData;
}  // namespace qv

namespace qv::game {

class UIResourceItem {
  public:
    using ValueGetter = std::function<int()>;
    using AddAction = std::function<void(PointerEventData&)>;

    UIResourceItem(Object* root, int style, ValueGetter getter);

    void SetValueGetter(ValueGetter read) { getter = std::move(read); }
    // Reads the wallet and shows it (or holds while flyers are due).
    void Update();
    void SetVisible(bool visible);
    bool Visible() const;
    void SetShow() { SetVisible(true); }
    void SetHide() { SetVisible(false); }
    void OnAddClick(PointerEventData& e);
    void SendMessage_ValueChanged();

    // Flyer bookkeeping (see the header comment).
    void FlyerLaunched() { ++incoming_; }
    void FlyerArrived();
    void FlyerLost();
    int FlyersDue() const { return incoming_; }

    float CurValue() const { return curValue; }
    int Style() const { return style; }
    Object* Root() const;
    // The text the number shows now.
    std::string ShownText() const;

    static void AddValueChangeListener(const void* owner, std::function<void(UIResourceItem*)> fn);
    static void RemoveValueChangeListener(const void* owner);

    AddAction onAddClick;

  private:
    int read() const;
    // Shows `shown` and reports a change from the previous value.
    void show(float shown);

    ObjectId root, value, btnAdd, infinit;
    ValueGetter getter;
    float curValue = 0;
    int style = 0;
    int incoming_ = 0;
};

// "12,345": whole numbers with group separators.
std::string FormatGrouped(long long value);
// "12.3K", "9.88M": three significant digits, rounded, and a unit (K, M, B,
// T) for the counters too narrow for the grouped number; below 1,000 the
// plain number.
std::string FormatAbbreviated(long long value);

}  // namespace qv::game
