/*
 * Builds the language rows and turns a tap on one into a language change. Each row carries its id
 * and shown name in one string, from which OnClickItem cuts the id. The id is stored before
 * InitLanguage is called.
 */
#include "meta/settings/language_wnd.h"

#include "data/data_manager.h"
#include "data/languages_manager.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game {

bool LanguageWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background + WindowStyle::HideResources;
    Initialize();
    return WindowBase::OnOpen();
}

void LanguageWnd::Initialize() {
    dialog::onClick(Control("CloseBtn"), [this](Object*) {
        dialog::playClick();
        Close();
    });
    Object* content = Control("Content");
    if (!content) {
        GameLog::Error("(LanguageWnd)the template has no Content");
        return;
    }
    const LanguagesManager& languages = LanguagesManager::Instance();
    const auto& ids = languages.SupportedList();
    const auto& names = languages.supportedListShow();
    // The lists run in parallel and the shorter one ends the loop, so an id without a shown name
    // gets no row.
    for (std::size_t i = 0; i < ids.size() && i < names.size(); ++i) {
        auto row = UIItem::Make<UILanguageItem>(content, ids[i]);
        row->SetData(ids[i] + "_" + names[i]);
        row->onClickAction = [this](const std::string& data) { OnClickItem(data); };
        mRows.push_back(std::move(row));
    }
}

void LanguageWnd::OnClickItem(const std::string& data) {
    dialog::playClick();
    // Cuts at the first underscore: "en_English" gives "en". Ids must therefore contain no
    // underscore themselves.
    DataManager::SetLanguage(data.substr(0, data.find('_')));
    LanguagesManager::Instance().InitLanguage();
    Close();
}

bool LanguageWnd::OnClose() {
    // The callbacks capture this window, so they are cut before the rows are released, in case a
    // row is still held elsewhere.
    for (auto& row : mRows) row->onClickAction = nullptr;
    mRows.clear();
    return WindowBase::OnClose();
}

}  // namespace qv::game
