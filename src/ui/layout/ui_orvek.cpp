/*
 * Keeps one layout record per language for a list of elements and puts the matching one on them.
 * At creation the records come from the component itself or, when it has none, from AdjustData's
 * map; a language change then runs OnHasChanged, which finds the record by language name and ends
 * in ApplyUIPos. Authoring goes the other way: AddOrUpdataOneLangUIPos reads the elements into a
 * record, and UpdataOneUI puts the records into the map and writes it out. Entry i of a record
 * belongs to mItems[i] throughout, so reordering mItems breaks stored layouts.
 */
#include "ui/layout/ui_orvek.h"

#include <charconv>
#include <string>

#include "core/game_log.h"
#include "data/data_manager.h"
#include "data/languages_manager.h"
#include "platform/canvas/text.h"
#include "ui/layout/adjust_data.h"

namespace qv::game {

void UIOrvek::onCreate() {
    // Records not written on the template come from the layout file.
    if (jk.empty()) {
        AdjustData& data = AdjustData::Instance();
        // The map is reached through one shared instance, so the file is read only while the map
        // is still empty.
        if (data.mData.empty()) data.ReadFromText();
        ResetFromText();
    }
    LanguagesManager::Instance().OnLanguageChange.add(this, [this] { OnHasChanged(); });
    OnHasChanged();
}

void UIOrvek::onDestroy() {
    if (GameContext::exists()) LanguagesManager::Instance().OnLanguageChange.remove(this);
}

void UIOrvek::OnHasChanged() {
    std::string current = DataManager::Language();
    for (const UIAdjust& ad : jk)
        if (langName(ad.type) == current) {
            // AddOrUpdataOneLangUIPos stores its capture under type, so type follows the record
            // put on screen.
            type = ad.type;
            ApplyLanguaglePos(type);
            return;
        }
    ApplyLanguaglePos(LangEnum::English);
}

void UIOrvek::ApplyLanguaglePos(LangEnum lang) {
    for (const UIAdjust& ad : jk)
        if (ad.type == lang) {
            ApplyUIPos(ad);
            return;
        }
    // Without a record for lang the first one serves; with no records at all the elements stay as
    // they are.
    if (!jk.empty()) ApplyUIPos(jk.front());
}

void UIOrvek::ApplyUIPos(const UIAdjust& ad) {
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        RectTransform* rt = mItems[i].get();
        if (!rt) continue;
        if (i < ad.trans.size()) rt->setAnchoredPosition(ad.trans[i]);
        if (i < ad.sizeFont.size())
            if (Text* text = rt->object().getComponent<Text>())
                text->style.size = static_cast<float>(ad.sizeFont[i]);
        if (i < ad.delta.size()) rt->setSizeDelta(ad.delta[i]);
    }
}

void UIOrvek::DeApplyUIPos(UIAdjust& ad) const {
    ad.type = type;
    for (const auto& item : mItems) {
        RectTransform* rt = item.get();
        Text* text = rt ? rt->object().getComponent<Text>() : nullptr;
        // A null element or one without text still adds a zero entry, so later entries keep their
        // index. The values are appended, so ad must come in empty.
        ad.trans.push_back(rt ? rt->anchoredPosition() : glm::vec2(0));
        ad.sizeFont.push_back(text ? static_cast<int>(text->style.size) : 0);
        ad.delta.push_back(rt ? rt->sizeDelta() : glm::vec2(0));
    }
}

void UIOrvek::AddOrUpdataOneLangUIPos() {
    UIAdjust fresh;
    DeApplyUIPos(fresh);
    for (UIAdjust& ad : jk)
        if (ad.type == type) {
            ad = fresh;
            return;
        }
    jk.push_back(fresh);
}

void UIOrvek::UpdataOneUI() {
    AdjustData& data = AdjustData::Instance();
    for (const UIAdjust& ad : jk) {
        std::vector<itemData> items;
        for (std::size_t i = 0; i < mItems.size(); ++i) {
            // Starts from defaults, so a record shorter than mItems is still saved with one entry
            // per element.
            itemData d;
            if (i < ad.trans.size()) d.v2 = ad.trans[i];
            if (i < ad.sizeFont.size()) d.fontSize = ad.sizeFont[i];
            if (i < ad.delta.size()) d.deltaSize = ad.delta[i];
            items.push_back(d);
        }
        data.mData[AdjustData::keyOf(UIId, static_cast<int>(ad.type))] = std::move(items);
    }
    data.WriteToText();
}

void UIOrvek::ResetFromText() {
    jk.clear();
    // The @ closes the id: id 1 matches the key 1@0 but not 12@0.
    std::string prefix = std::to_string(UIId) + "@";
    for (const auto& [key, items] : AdjustData::Instance().mData) {
        if (key.rfind(prefix, 0) != 0) continue;
        std::string_view rest = std::string_view(key).substr(prefix.size());
        int lang = 0;
        auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), lang);
        // The rest of the key must be a number to its last character: 7@2 gives 2, while 7@2x ends
        // the read with the records made so far.
        if (ec != std::errc() || ptr != rest.data() + rest.size()) {
            GameLog::Error("adjustUI: the key {} names no language", key);
            return;
        }
        UIAdjust ad;
        ad.Init(lang, items);
        jk.push_back(std::move(ad));
    }
}

void UIOrvek::SaveLanguaglePos() const {
    GameLog::Debug("SaveLanguaglePos positions success  :{}", langName(type));
}

void UIOrvek::SwitchLanguage(LangEnum lang) const {
    GameLog::Debug("dsdsdsdsdsdsdsd....to.................     {}", langName(lang));
}

std::unique_ptr<Component> UIOrvek::clone() const {
    auto c = std::make_unique<UIOrvek>();
    c->UIId = UIId;
    c->type = type;
    c->mItems = mItems;
    c->jk = jk;
    return c;
}

}  // namespace qv::game
