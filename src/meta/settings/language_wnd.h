#pragma once
// The language list, opened from the settings page: one row per language of
// the localization table, in the table's order, the current one switched on.
// Choosing a row stores the language, reloads every text at once and closes.

#include <memory>
#include <string>
#include <vector>

#include "meta/settings/ui_language_item.h"
#include "ui/window.h"

namespace qv::game {

class LanguageWnd : public Window<LanguageWnd> {
  public:
    const std::vector<std::shared_ptr<UILanguageItem>>& Rows() const { return mRows; }
    void OnClickItem(const std::string& data);

  protected:
    bool OnOpen() override;
    bool OnClose() override;

  private:
    void Initialize();

    std::vector<std::shared_ptr<UILanguageItem>> mRows;
};

}  // namespace qv::game
