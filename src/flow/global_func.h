#pragma once
// The game's facade: the one door through which every part of the game
// reaches the shared services: windows and the loading screen, scenes,
// hints and dialogs, sound, the song and equipment rules, spending, the
// rewarded-ad round trip, device facts, imported songs, video songs,
// sharing and web pages, and the seasonal period.
//
// Each concept's part of the facade lives in the lowest part of the game
// that can carry it, in a header of its own that reopens the namespace
// GlobalFunc; a lower part includes that header alone, never this one. This
// header gathers them for the game's flow and adds the little that needs the
// song library. Main thread only.

#include <string>

#include "core/device_info.h"
#include "core/messages.h"
#include "core/scene_loading.h"
#include "core/sharing.h"
#include "data/imported_songs.h"
#include "data/shared_values.h"
#include "data/song_rules.h"
#include "meta/settlement/hard_mode_tip.h"
#include "services/banner_backdrop.h"
#include "services/reward_ads.h"
#include "services/season_period.h"
#include "services/spending.h"
#include "songimport/music_scan.h"
#include "ui/backdrop/backdrop_colors.h"
#include "ui/dialogs/quick_dialogs.h"
#include "ui/loading.h"
#include "ui/open_window.h"
#include "ui/sound.h"

namespace qv {
class Object;
class Template;
}  // namespace qv

namespace qv::game::GlobalFunc {

// A copy of the template named `name` under parent, with the template's scale.
Object* DuplicatePrefab(const Template& prefab, const std::string& name, Object* parent);
// The song window scrolls back to its first tab for the seasonal unlock.
void SetToChrisUnlockPos(int chrisIndex);

}  // namespace qv::game::GlobalFunc
