#pragma once
// The language-cycling debug widget (template "ui/UIQuolm"), made by the UI
// root under the Guide canvas at start-up. Its template keeps it hidden; only
// the debug console shows it. The arrows step through the languages of the
// localization table and reload every text at once.

#include <algorithm>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/languages_manager.h"
#include "platform/canvas/text.h"
#include "platform/scene/object.h"
#include "ui/event_trigger_listener.h"
#include "ui/ui_item.h"

namespace qv::game {

class UIQuolm : public UIItem {
  public:
    std::string PrefabName() const override { return "UIQuolm"; }

    // The index `step` places from `current` in `languages`, wrapping at both
    // ends; a language missing from the list counts as position -1, so down
    // (+1) gives the first and up (-1) the last. -1 for an empty list.
    static int StepIndex(const std::vector<std::string>& languages, const std::string& current,
                         int step) {
        const int count = static_cast<int>(languages.size());
        if (count == 0) return -1;
        const auto at = std::find(languages.begin(), languages.end(), current);
        const int position = at == languages.end() ? -1 : static_cast<int>(at - languages.begin());
        if (position < 0 && step < 0) return count - 1;
        return ((position + step) % count + count) % count;
    }

    void clickLangUp() { step(-1); }
    void clickLangDown() { step(+1); }
    void ClickMask() {}

  protected:
    bool Initialize() override {
        UIItem::Initialize();
        bind("ButtonUp", [this] { clickLangUp(); });
        bind("ButtonDown", [this] { clickLangDown(); });
        showLanguage(DataManager::Language());
        return true;
    }
    bool OnUpdate() override { return true; }

  private:
    template <class F>
    void bind(const char* name, F action) {
        if (Object* button = Control(name))
            EventTriggerListener::Get(*button).onPointerClick = [action](PointerEventData&) {
                action();
            };
    }
    void showLanguage(const std::string& id) {
        Object* label = Control("Text");
        if (Text* text = label ? label->getComponent<Text>() : nullptr) text->text = id;
    }
    void step(int direction) {
        LanguagesManager& languages = LanguagesManager::Instance();
        const auto& list = languages.SupportedList();
        const int index = StepIndex(list, DataManager::Language(), direction);
        if (index < 0) return;
        DataManager::SetLanguage(list[static_cast<std::size_t>(index)]);
        showLanguage(list[static_cast<std::size_t>(index)]);
        languages.InitLanguage();
    }
};

}  // namespace qv::game
