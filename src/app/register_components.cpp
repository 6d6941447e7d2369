/*
 * Gathers the component registration of the whole program behind one call, and keeps a separate
 * table of the components that only code creates. The two are not linked: the first runs the
 * register function of each part, while the second is plain data that registers nothing. A
 * component listed in the table therefore still needs its registration in one of the functions
 * called here, and a new part needs both its include and its call.
 */
#include "app/register_components.h"

#include "analysis/register_analysis_components.h"
#include "data/register_data_components.h"
#include "flow/register_core_components.h"
#include "level/character/register_character_components.h"
#include "level/debug/register_debug_components.h"
#include "level/hud/register_hud_components.h"
#include "level/judge/register_judge_components.h"
#include "level/notes/register_notes_components.h"
#include "level/run/register_run_components.h"
#include "level/scenery/register_scenery_components.h"
#include "level/tutorial/register_tutorial_components.h"
#include "meta/currency/register_currency_components.h"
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
#include "songlist/icon/register_icon_components.h"
#include "songlist/library/register_library_components.h"
#include "songlist/prelevel/register_prelevel_components.h"
#include "songlist/season/register_season_components.h"
#include "ui/register_theme_components.h"
#include "ui/register_ui_components.h"
#include "ui/register_widget_components.h"
#include "ui/sound_components.h"

namespace qv {

// Holds no guard against a second call, so being idempotent rests on each function called here:
// one that cannot bear being run twice would break that promise for the whole set. Naming the
// functions outright also gives the linker a reference to each part, which keeps their object
// files in the program even when the parts are built as static libraries.
void registerAllComponents() {
    // The platform's own components come first; the calls with the game:: prefix follow.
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

// Pairs a component's name with the reason no content names it. The name has to match the
// registered one exactly, since it is plain text that the compiler cannot check against the class:
// after a rename, the old entry would still build. When a template or scene starts to use a listed
// component, its entry no longer fits the list's meaning and should go; when the last use in
// content disappears, the component needs an entry with its reason.
const std::vector<CodeOnlyComponent>& codeOnlyComponents() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good between calls. The entries hold string_views and own no text; that works because they
    // point at string literals, which live as long as the program. A name or reason assembled at
    // run time would dangle here. Where a reason spans two literals the compiler joins them with
    // nothing in between, hence the space that ends the first piece, as in "stored " followed by
    // "lighting".
    static const std::vector<CodeOnlyComponent> list = {
        // Made by code where it is needed.
        {"SplineMesh", "the road's path builds one per generator"},
        {"AudioSource", "the sound manager adds its music and effect channels"},
        {"EventTriggerListener", "every bound button gets one on its first binding"},
        {"ScrollerSwitcher", "the results' song list adds it to its view"},
        {"AutoClose", "a message box that closes itself adds it"},
        {"VibrationBehaviour", "the vibration service makes its holder"},
        {"NetManager", "the network watch makes its holder"},
        {"SceneObjectMaker", "the level makes its decoration maker"},
        {"ChaseCamera", "the level puts it on the main camera"},
        {"CameraShake", "the level puts it on the main camera"},
        {"ScoreController", "a component singleton, made on first use"},
        {"TutorialManager", "a component singleton, made on first use"},
        {"SongImport", "the song import makes its holder"},
        // Phone-only: nothing on the desktop calls them.
        {"IOSCallback", "the notification receiver of the other phone platform"},
        {"IOSTool", "the device bridge of the other phone platform"},
        {"ipadScaler", "places objects for tablet screens"},
        {"OppositeSafeArea", "reaches under a phone's notch"},
        {"splashScene", "a phone start scene that only loads Home"},
        // Kept for scenery that carries stored lighting; ours carries none.
        {"PrefabLightmapData",
         "the renderer draws no baked light (scenes are lit at draw time), so there is no stored "
         "lighting to hand to instantiated scenery"},
        // Development aids.
        {"TestSize", "a layout probe for the debug keys"},
        {"musicSupport", "a clock readout for development scenes"},
        {"TestScreenSize",
         "a render-scale probe for the level tuning; start-up keeps that scale at 100 %, where the "
         "probe would only copy the screen"},
        {"ScrollRectGroup", "the drag-logging twin of ScrollerSwitcher, for tracing nested drags"},
        {"HardSongTipOpener",
         "opens the hard-mode invitation for a song id when made, for test scripts; the game "
         "itself opens the invitation from the console"},
    };
    return list;
}

}  // namespace qv
