/*
 * Supplies the concrete currency bar, main menu and language widget behind the CommonItemMaker
 * interface, so code that asks for them depends only on the base types.
 */
#include "meta/currency/common_items_provider.h"

#include <memory>

#include "core/provided.h"
#include "meta/currency/ui_resource_bar.h"
#include "meta/settings/ui_quolm.h"
#include "songlist/library/ui_main_menu.h"
#include "ui/common_items.h"

namespace qv::game {
namespace {

class HomeCommonItems : public CommonItemMaker {
  public:
    std::shared_ptr<CurrencyBarItem> MakeCurrencyBar(Object* parent) override {
        return UIItem::Make<UIResourceBar>(parent);
    }
    std::shared_ptr<MainMenuItem> MakeMainMenu(Object* parent) override {
        return UIItem::Make<UIMainMenu>(parent);
    }
    std::shared_ptr<UIItem> MakeLanguageWidget(Object* parent) override {
        return UIItem::Make<UIQuolm>(parent);
    }
};

}  // namespace

void ProvideCommonItems() {
    // The maker has no state of its own; each call builds a new item under the parent it is given.
    provide<CommonItemMaker>(std::make_shared<HomeCommonItems>());
}

}  // namespace qv::game
