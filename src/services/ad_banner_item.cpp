/*
 * Fills a promotion card from a cached banner and turns a tap on its button into an analytics
 * event followed by opening the link. Creation only resolves the image, title and button.
 * InitBanner can then run repeatedly on the same card, and a tap uses the name and link stored
 * last.
 */
#include "services/ad_banner_item.h"

#include "core/platform_links.h"
#include "data/ui_localization.h"
#include "platform/scene/object.h"
#include "platform/sdk/device_links.h"
#include "services/analytic_helper.h"

namespace qv::game {

void AdBannerItem::InitShow() {
    if (!gifImage.get()) gifImage = Ref<GifImage>(&object().getOrAddComponent<GifImage>());
    if (!textName.get())
        if (Object* title = object().find("Title"))
            textName = Ref<Text>(title->getComponent<Text>());
    if (!button.get())
        if (Object* b = object().find("Button")) button = Ref<Button>(b->getComponent<Button>());
}

void AdBannerItem::onCreate() {
    InitShow();
}

void AdBannerItem::InitBanner(const AdBannerCache& data) {
    if (Text* name = textName.get()) name->text = UILocalization::Name(data.app_name);
    appNameKey = data.app_name;
    playLink = data.app_url;
    if (Button* b = button.get()) {
        if (tapId_ >= 0) b->onClick.remove(tapId_);
        Ref<AdBannerItem> self(this);
        tapId_ = b->onClick.add(CallbackOwner(*this), [self] {
            if (AdBannerItem* item = self.get()) item->OnClickPlay();
        });
    }
    if (GifImage* gif = gifImage.get())
        gif->Play(data.gifListTextur, data.delaysMs, data.loop_count, data.width, data.height);
}

// An empty link ends here before any event; a link that is not a web address is still reported as
// a tap and then dropped.
void AdBannerItem::OnClickPlay() {
    if (playLink.empty()) return;
    AnalyticHelper::FireEvent(showPlacement, {{"app_name", appNameKey}});
    // Only web addresses leave the game; anything else in the list is ignored.
    if (!sdk::isWebAddress(playLink)) return;
    if (auto& open = platformLinks().openUrl) open(playLink);
}

// Only the placement is carried over; the copy finds its own image, title and button through
// InitShow().
std::unique_ptr<Component> AdBannerItem::clone() const {
    auto c = std::make_unique<AdBannerItem>();
    c->showPlacement = showPlacement;
    return c;
}

}  // namespace qv::game
