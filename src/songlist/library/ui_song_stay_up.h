#pragma once
// The standing hint at the foot of the favourites: "Tap the <heart> to add a
// song to your favorites", its two halves around the heart image, redrawn
// when the language changes.

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv {
class Image;
class Text;
struct Message;
}  // namespace qv

namespace qv::game {

class UISongStayUp : public Component {
  public:
    // Set by the template.
    Ref<Text> left, right;
    Ref<Image> imageHeart;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void setTexts();
    void onLanguage(const Message& message);
};

}  // namespace qv::game
