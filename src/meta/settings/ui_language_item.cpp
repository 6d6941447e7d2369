/*
 * Fills one row of the language list from a single string and passes the row's switch changes back
 * as that same string. Initialize finds the label and the switch and subscribes to the switch;
 * OnUpdate splits the data, sets the label and marks the row whose id equals the stored language.
 * A tap and a call to Flip both reach OnClickItem through the switch's change event.
 */
#include "meta/settings/ui_language_item.h"

#include "data/data_manager.h"
#include "platform/scene/object.h"

namespace qv::game {

float UILanguageItem::NameSize(std::string_view name) {
    if (name == "日本語" || name == "简体中文" || name == "繁体中文" || name == "繁體中文")
        return 46;
    if (name == "العربية") return 60;
    return 48;
}

std::pair<std::string, std::string> UILanguageItem::Split(std::string_view data) {
    const std::size_t cut = data.find('_');
    // Without a "_" the whole string serves as both id and name.
    if (cut == std::string_view::npos) return {std::string(data), std::string(data)};
    std::string_view name = data.substr(cut + 1);
    // An absent second "_" gives npos, and substr then keeps the rest: "a_b_c" and "a_b" both
    // yield the name "b".
    name = name.substr(0, name.find('_'));
    return {std::string(data.substr(0, cut)), std::string(name)};
}

bool UILanguageItem::Initialize() {
    UIScrollViewItem::Initialize();
    Object* label = Control("NameText");
    mLanguageName = label ? label->getComponent<Text>() : nullptr;
    Object* toggle = Control("Toggle");
    mToggle = toggle ? toggle->getComponent<Toggle>() : nullptr;
    if (!mLanguageName || !mToggle)
        GameLog::Error("(UILanguageItem)the row lacks NameText or Toggle");
    if (Toggle* t = mToggle.get())
        t->onValueChanged.add(lifetime(), [this](bool on) { OnClickItem(on); });
    return true;
}

bool UILanguageItem::OnUpdate() {
    const std::string* data = DataAs<std::string>();
    if (!data) return false;
    auto [id, name] = Split(*data);
    if (Text* label = mLanguageName.get()) {
        label->style.size = NameSize(name);
        label->text = name;
    }
    // Switching the row on here calls nothing: the action is set after the data.
    if (Toggle* t = mToggle.get()) t->setIsOn(id == DataManager::Language());
    return true;
}

bool UILanguageItem::IsOn() const {
    const Toggle* t = mToggle.get();
    return t && t->isOn();
}

void UILanguageItem::Flip() {
    if (Toggle* t = mToggle.get()) t->setIsOn(!t->isOn());
}

void UILanguageItem::OnClickItem(bool /*on*/) {
    if (onClickAction)
        if (const std::string* data = DataAs<std::string>()) onClickAction(*data);
}

}  // namespace qv::game
