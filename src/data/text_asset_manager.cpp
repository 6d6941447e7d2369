/*
 * Finds table texts and keeps them in one map keyed by the lower-cased file name with ".txt".
 * Preload tries the cache, then the package, then the group loader, whose answer may arrive later;
 * Load stops after the package. Both store through cache, which records the origin that error
 * messages quote.
 */
#include "data/text_asset_manager.h"

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "resources/const.h"

namespace qv::game {
namespace {

constexpr std::string_view kTxt = ".txt";
constexpr std::string_view kGroupFolder = "tables/";

std::string withTxt(std::string_view name) {
    std::string out(name);
    // The test ignores case, so "A.TXT" is kept as it is and does not become "A.TXT.txt".
    if (!endsWithIgnoreCase(out, kTxt)) out += kTxt;
    return out;
}

}  // namespace

TextAssetManager::TextAssetManager()
    : package_(GameContext::current().contentRoot()), groupLoader_(resourceKitLoader()) {}

// Pending group answers hold a weak reference to this flag and return before touching the cache
// once it is false or gone.
TextAssetManager::~TextAssetManager() {
    *alive_ = false;
}

// An empty loader is allowed: Preload then answers -1 for entries the package lacks.
void TextAssetManager::SetGroupLoader(GroupLoader loader) {
    groupLoader_ = std::move(loader);
}

void TextAssetManager::cache(const std::string& fileName, std::string text, std::string origin) {
    mLoadedAssets[toLowerAscii(fileName)] = Entry{std::move(text), std::move(origin)};
}

const TextAssetManager::Entry* TextAssetManager::find(std::string_view fileName) const {
    const auto it = mLoadedAssets.find(toLowerAscii(fileName));
    return it == mLoadedAssets.end() ? nullptr : &it->second;
}

std::optional<std::string> TextAssetManager::ReadPackageText(std::string_view resourcePath,
                                                             std::string* foundAs) const {
    static const std::vector<std::string> kExtensions = {"", ".txt", ".json", ".bytes"};
    const auto file = package_.findWithExtensions(resourcePath, kExtensions);
    if (!file) return std::nullopt;
    auto text = readFileText(*file);
    // Written only after a successful read, so on failure the caller's string keeps its old value.
    if (text && foundAs) *foundAs = package_.relativeOf(*file);
    return text;
}

void TextAssetManager::Preload(const std::vector<std::string>& resList, OnLoad onLoad,
                               OnProgress /*onProgress*/) {
    for (std::size_t n = 0; n < resList.size(); ++n) {
        const int index = static_cast<int>(n);
        if (resList[n].empty()) {
            if (onLoad) onLoad(index);
            continue;
        }
        const std::string name = withTxt(resList[n]);
        std::string path;
        std::string fileName;
        // "Tables/WeaponData" gives path "Tables/WeaponData.txt" and fileName "WeaponData.txt";
        // plain "WeaponData" gives the same fileName, so both spellings share one cache entry.
        if (startsWithIgnoreCase(name, kGroupFolder)) {
            path = name;
            fileName = name.substr(kGroupFolder.size());
        } else {
            path = std::string(kGroupFolder) + name;
            fileName = name;
        }
        if (find(fileName)) {
            if (onLoad) onLoad(index);
            continue;
        }
        std::string found;
        // The extension is taken off because ReadPackageText tries the extensions itself.
        if (auto text = ReadPackageText("Tables/" + replaceAll(fileName, kTxt, ""), &found)) {
            cache(fileName, std::move(*text), std::move(found));
            if (onLoad) onLoad(index);
            continue;
        }
        if (!groupLoader_) {
            GameLog::Warn(
                "Load Notes error: Not Found Note in bundle: <color=magenta>[{0}-{1}]</color>",
                path, fileName);
            // The -1 does not tell which entry failed, so a caller waiting for the whole list has
            // to count calls, not indices.
            if (onLoad) onLoad(-1);
            continue;
        }
        std::weak_ptr<bool> alive = alive_;
        // Path, file name, index and onLoad are captured by value, since the answer may come after
        // Preload has returned and its locals are gone.
        groupLoader_(path, fileName,
                     [this, alive, path, fileName, index, onLoad](const std::string& text) {
                         const auto live = alive.lock();
                         if (!live || !*live) return;
                         // The loader reports absence as empty text, so nothing is cached and a
                         // later Preload asks again.
                         if (text.empty()) {
                             GameLog::Warn(
                                 "Load Notes error: Not Found Note in bundle: "
                                 "<color=magenta>[{0}-{1}]</color>",
                                 path, fileName);
                             if (onLoad) onLoad(-1);
                             return;
                         }
                         cache(fileName, text, std::string(Const::RES_GROUP) + "/" + path);
                         if (onLoad) onLoad(index);
                     });
    }
}

// Takes the bare table name; unlike Preload it does not cut off a leading folder. The pointer
// refers to the map's own entry: adding other tables leaves it valid, UnloadAll does not.
const std::string* TextAssetManager::Load(std::string_view assetName) {
    const std::string name = withTxt(assetName);
    if (const Entry* entry = find(name)) return &entry->text;
    // withTxt guarantees a dot, and only the last one counts: "A.b" becomes "A.b.txt" and then
    // "A.b".
    const std::string stem = name.substr(0, name.rfind('.'));
    std::string found;
    auto text = ReadPackageText("Tables/" + stem, &found);
    if (!text) {
        GameLog::Warn("Load Notes error: Not Found Text: <color=magenta>[{0}]</color>", name);
        return nullptr;
    }
    cache(name, std::move(*text), std::move(found));
    // Looked up again because the text was moved into the map and the local copy no longer holds
    // it.
    return &find(name)->text;
}

// Ends the life of every text handed out by Load, including string views into it.
void TextAssetManager::UnloadAll() {
    mLoadedAssets.clear();
}

std::string TextAssetManager::Origin(std::string_view assetName) const {
    const std::string name = withTxt(assetName);
    if (const Entry* entry = find(name)) return entry->origin;
    // For an uncached name this is the package path built from the name, without checking that
    // such a file exists.
    return "Tables/" + name;
}

}  // namespace qv::game
