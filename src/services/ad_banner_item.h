#pragma once
// A cross-promotion banner view: the promoted app's animated GIF, its name
// and a button that opens the app's link. The UI root keeps the library's
// card on its disabled canvas while no group shows it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "services/promo/gif_image.h"

namespace qv {
class Texture;
}

namespace qv::game {

// A banner ready to show: its own copy of the decoded frames.
struct AdBannerCache {
    std::string app_name;
    std::string app_url;
    std::vector<std::uint8_t> data;
    std::vector<std::shared_ptr<Texture>> gifListTextur;
    std::vector<int> delaysMs;
    int loop_count = 0;
    int width = 0;
    int height = 0;
};

class AdBannerItem : public Component {
  public:
    Ref<GifImage> gifImage;
    Ref<Text> textName;
    Ref<Button> button;
    std::string playLink;
    std::string showPlacement;  // the analytics event of a tap; its owner sets it
    std::string appNameKey;

    // Fills what the template left unset: the image from this object, name
    // and button from the children "Title" and "Button".
    void InitShow();
    void InitBanner(const AdBannerCache& data);
    // Reports the tap and opens the link (web addresses only).
    void OnClickPlay();

    void onCreate() override;
    std::unique_ptr<Component> clone() const override;

  private:
    int tapId_ = -1;  // the one tap action, replaced on every fill
};

}  // namespace qv::game
