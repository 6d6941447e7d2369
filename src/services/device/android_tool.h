#pragma once
// Device services the engine does not offer: the home-screen shortcut (a
// desktop entry here), two device checks and a country lookup that nothing
// starts.

#include <filesystem>
#include <string>

#include "core/game_context.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"

namespace qv::game {

class AndroidTool : public Component {
  public:
    struct IPJson {
        std::string countryCode;
    };

    static AndroidTool* instance();
    static bool& LocateInter() { return statics().LocateInter; }

    // Why the game's entry would or would not be offered.
    enum class ShortcutPlan {
        Offer,        // ask the player
        NoFolder,     // no applications folder is known
        InBuildTree,  // a binary that a build made: not the player's game
        Installed,    // the desktop already has an entry for the game
    };
    // The plan for a game started by `executable`, writing into `folder`,
    // with the desktop's system data folders `dataDirs` (":"-separated).
    static ShortcutPlan PlanShortcut(const std::filesystem::path& executable,
                                     const std::filesystem::path& folder,
                                     const std::string& dataDirs);
    // As a phone's launcher does: asks the player whether to add the game's
    // entry, and writes it on yes (CreatShortCut). Asks nothing when the plan
    // is not Offer. The results screen's first Home calls it.
    static void OfferShortCut();
    // Writes "quorvel.desktop" into the setting shortcut_dir (empty: the
    // desktop's applications folder); false when it cannot be written.
    static bool CreatShortCut();
    static bool HaveSimToGetIP() { return false; }
    static bool DeviceToGetIP() { return false; }
    // Asks the setting country_lookup_url for the country (5 s at most);
    // LocateInter is whether it is "CN". Unset address: nothing.
    Routine WWWToGetip();

    // The entry's text for a game started by `executable`.
    static std::string DesktopEntry(const std::filesystem::path& executable);

    void onCreate() override;
    void onStart() override;
    std::unique_ptr<Component> clone() const override;

  private:
    struct Statics {
        Ref<AndroidTool> instance;
        bool LocateInter = false;
    };
    static Statics& statics() { return GameContext::current().statics<Statics>(typeid(Statics)); }
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace qv::game
