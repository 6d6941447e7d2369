#include "app/register_components.h"

#include "analysis/register_analysis_components.h"
#include "core/register_core_components.h"
#include "data/register_data_components.h"
#include "level/character/register_character_components.h"
#include "level/debug/register_debug_components.h"
#include "level/hud/register_hud_components.h"
#include "level/judge/register_judge_components.h"
#include "level/notes/register_notes_components.h"
#include "level/run/register_run_components.h"
#include "level/scenery/register_scenery_components.h"
#include "level/tutorial/register_tutorial_components.h"
#include "meta/currency/register_currency_components.h"
#include "meta/icon/register_icon_components.h"
#include "meta/settings/register_settings_components.h"
#include "meta/settlement/register_settlement_components.h"
#include "meta/shop/register_shop_components.h"
#include "platform/anim/anim_components.h"
#include "platform/audio/register_audio_components.h"
#include "platform/canvas/canvas_components.h"
#include "platform/render/register_render_components.h"
#include "platform/render/text_mesh_3d.h"
#include "services/register_services_components.h"
#include "songimport/register_songimport_components.h"
#include "songlist/calibration/register_calibration_components.h"
#include "songlist/card/register_card_components.h"
#include "songlist/library/register_library_components.h"
#include "songlist/prelevel/register_prelevel_components.h"
#include "songlist/season/register_season_components.h"
#include "ui/register_theme_components.h"
#include "ui/register_ui_components.h"
#include "ui/register_widget_components.h"
#include "ui/sound_components.h"

namespace qv {

void registerAllComponents() {
    registerRenderComponents();
    registerTextMeshComponents();
    registerCanvasComponents();
    registerAnimComponents();
    registerAudioComponents();
    // The game's own, which templates of the content folder name.
    game::registerDataComponents();
    game::registerUiComponents();
    game::registerWidgetComponents();
    game::registerThemeComponents();
    game::registerSoundComponents();
    game::registerServicesComponents();
    game::registerAnalysisComponents();
    game::registerCoreComponents();
    game::registerSceneryComponents();
    game::registerCharacterComponents();
    game::registerRunComponents();
    game::registerHudComponents();
    game::registerJudgeComponents();
    game::registerNotesComponents();
    game::registerDebugComponents();
    game::registerTutorialComponents();
    game::registerLibraryComponents();
    game::registerSongImportComponents();
    game::registerCardComponents();
    game::registerPrelevelComponents();
    game::registerSettlementComponents();
    game::registerIconComponents();
    game::registerCurrencyComponents();
    game::registerSettingsComponents();
    game::registerShopComponents();
    game::registerCalibrationComponents();
    game::registerSeasonComponents();
}

}  // namespace qv
