#pragma once
// The seasonal gift window: one row per gift of the gift table, a back
// button and a button to the ranking.

#include <memory>
#include <vector>

#include "data/christmas_data.h"
#include "songlist/season/shaded_festival_wnd.h"
#include "songlist/season/xmas_gift_item.h"

namespace qv::game {

class XmasGiftWnd : public ShadedFestivalWnd<XmasGiftWnd>, public ISnowflakeNumChange {
  public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    void OnSnowflakeNumChange() override {}

    std::size_t RowCount() const { return rows_.size(); }

  protected:
    bool OnOpen() override;
    bool OnClose() override;

  private:
    void OnClickBack();
    void OnClickPress();

    std::vector<std::shared_ptr<XmasGiftItem>> rows_;
};

}  // namespace qv::game
