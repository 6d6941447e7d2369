// The resource-kit side of the table text cache: table files of the
// downloaded group "game-141", and their downloads.

#include "data/text_asset_manager.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "resources/const.h"
#include "resources/resmgr_native.h"

namespace qv::game {

// Binds the group name and passes on only the text; the callback's second string is ignored. The
// answer is moved into the callback so that it lives until the kit replies.
TextAssetManager::GroupLoader TextAssetManager::resourceKitLoader() {
    return [](const std::string& path, const std::string& fileName,
              std::function<void(const std::string&)> answer) {
        Resvane::ResmgrNative::Instance().LoadTextAsset(
            Const::RES_GROUP, path, fileName,
            [answer = std::move(answer)](const std::string& text, const std::string&) {
                answer(text);
            });
    };
}

void TextAssetManager::UpdateFiles(const std::vector<std::string>& resList) {
    for (const std::string& entry : resList) {
        if (entry.empty()) continue;
        std::string name = entry;
        if (!endsWithIgnoreCase(name, ".txt")) name += ".txt";
        // "WeaponData" becomes "tables/WeaponData.txt", while an entry already starting with the
        // folder keeps its own spelling. The cache is not touched here, so a text already in it
        // stays in use.
        const std::string path = startsWithIgnoreCase(name, BasePath()) ? name : BasePath() + name;
        log::error("Down Load Files  {}", path);
        Resvane::ResmgrNative::Instance().LoadFromRemote(std::string(Const::RES_GROUP) + "/" + path,
                                                         path, {}, {}, true);
    }
}

}  // namespace qv::game
