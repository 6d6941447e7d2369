#include "app/register_components.h"

#include "core/register_core_components.h"
#include "data/register_data_components.h"
#include "platform/anim/anim_components.h"
#include "platform/audio/register_audio_components.h"
#include "platform/canvas/canvas_components.h"
#include "platform/render/register_render_components.h"
#include "platform/render/text_mesh_3d.h"
#include "services/register_services_components.h"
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
    game::registerCoreComponents();
}

}  // namespace qv
