/*
 * Keeps two running counts for a batch of preloads and runs the waiting callbacks when they meet.
 * Each preload call raises TotalCount by the answers it expects, then hands a manager a counter
 * that raises LoadCount once per answer. onStep compares the two and also waits for the resource
 * kit's taskFinished. Create comes first for a new batch, because it sets the counts back to 0.
 */
#include "resources/asset_utility.h"

#include <algorithm>
#include <charconv>

#include "core/game_context.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "resources/character_asset_manager.h"
#include "resources/effect_asset_manager.h"
#include "resources/note_asset_manager.h"
#include "resources/relative_asset_manager.h"
#include "resources/resmgr_native.h"
#include "resources/sound_asset_manager.h"

namespace qv::game {

AssetUtility& AssetUtility::Create() {
    World& world = GameContext::current().world();
    AssetUtility* utility = nullptr;
    for (Object* root : world.roots()) {
        utility = root->getComponentInChildren<AssetUtility>(true);
        if (utility) break;
    }
    if (!utility) utility = &world.create("AssetUtility").addComponent<AssetUtility>();
    // A callback already waiting in onFinish is kept; only the counts and the flag start over.
    utility->TotalCount = 0;
    utility->LoadCount = 0;
    utility->mCompleted = false;
    return *utility;
}

void AssetUtility::WaitForFinish(std::function<void()> finish) {
    if (!finish) return;
    if (!onFinish) {
        onFinish = std::move(finish);
        return;
    }
    // Chaining nests the earlier callbacks: after A, B and C, onFinish runs A then B, then C.
    onFinish = [first = std::move(onFinish), second = std::move(finish)] {
        first();
        second();
    };
}

std::function<void(int)> AssetUtility::counter(std::string what, int total, bool info) {
    // The returned function holds a bare this, so the token, which expires with the component,
    // must be tested before a member is touched.
    std::weak_ptr<char> alive = alive_;
    return [this, alive, what = std::move(what), total, info](int index) {
        if (alive.expired()) return;
        if (info)
            log::info("{}{}/{}", what, index + 1, total);
        else
            log::debug("{}{}/{}", what, index + 1, total);
        ++LoadCount;
    };
}

void AssetUtility::PreloadSong(const std::vector<std::string>& songs) {
    TotalCount += static_cast<int>(songs.size());
    SoundAssetManager::Instance().Preload(
        songs, counter("Load sounds: ", static_cast<int>(songs.size()), true));
}

void AssetUtility::PreloadNote(const std::vector<std::string>& notes) {
    TotalCount += static_cast<int>(notes.size());
    NoteAssetManager::Instance().Preload(
        notes, counter("Load Notes: ", static_cast<int>(notes.size()), true));
}

void AssetUtility::PreloadUnits(const std::vector<std::string>& charIDs) {
    std::vector<std::string> characters;
    for (const auto& id : charIDs) {
        int number = 0;
        const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
        // Only a whole decimal number is accepted: "1001" passes, while "12a" stops at the letter
        // and is skipped.
        if (ec != std::errc() || end != id.data() + id.size()) continue;
        std::vector<int> relativeUnits;
        for (auto& character : RelativeAssetManager::GetRelativeCharacters(number, relativeUnits))
            if (std::find(characters.begin(), characters.end(), character) == characters.end())
                characters.push_back(std::move(character));
    }
    const int units = static_cast<int>(charIDs.size());
    // Effects and sounds are counted once per entry of charIDs, skipped ids included: two ids with
    // three distinct characters add 3 + 2 * 2 = 7.
    TotalCount += static_cast<int>(characters.size()) + 2 * units;
    CharacterAssetManager::Instance().Preload(
        characters, counter("Load character: ", static_cast<int>(characters.size()), false));
    EffectAssetManager::Instance().Preload(charIDs, counter("Load effects: ", units, false));
    SoundAssetManager::Instance().Preload(charIDs, counter("Load sounds: ", units, false));
}

void AssetUtility::PreloadCommonEffects() {
    TotalCount += 1;
    EffectAssetManager::Instance().PreloadCommon(counter("Load effects: ", 1, false));
}

void AssetUtility::onStep() {
    // The flag stays true until Create, so the counts are compared again below for preloads added
    // later.
    if (!mCompleted && LoadCount >= TotalCount) mCompleted = true;
    if (!mCompleted || LoadCount < TotalCount || !onFinish) return;
    if (!Resvane::ResmgrNative::Instance().taskFinished) return;
    // Moving the callback out and clearing onFinish before the call makes it run once and lets it
    // call WaitForFinish itself without losing the new callback.
    auto finish = std::move(onFinish);
    onFinish = nullptr;
    finish();
}

}  // namespace qv::game
