#pragma once
// A festival window on the dialog layer with a shade of its own (the gifts,
// the ranking, the tasks): while it shows, its shade dims the whole screen,
// the currency bar and the bottom menu included, as a dialog's backdrop does.

#include <typeinfo>

#include "ui/backdrop/common_items_hold.h"
#include "ui/window.h"

namespace qv::game {

template <class T>
class ShadedFestivalWnd : public Window<T> {
  protected:
    bool OnOpen() override {
        hold();
        return Window<T>::OnOpen();
    }
    bool OnClose() override {
        release();
        return Window<T>::OnClose();
    }
    bool OnShow() override {
        hold();
        return Window<T>::OnShow();
    }
    bool OnHide() override {
        release();
        return Window<T>::OnHide();
    }

  private:
    void hold() const { CommonItemsHold::Hold(typeid(T).name(), this->CanvasLayer()); }
    void release() const { CommonItemsHold::Release(typeid(T).name()); }
};

}  // namespace qv::game
