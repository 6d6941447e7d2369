#include "app/register_components.h"

#include "platform/anim/anim_components.h"
#include "platform/audio/register_audio_components.h"
#include "platform/canvas/canvas_components.h"
#include "platform/render/register_render_components.h"
#include "platform/render/text_mesh_3d.h"

namespace qv {

void registerAllComponents() {
    registerRenderComponents();
    registerTextMeshComponents();
    registerCanvasComponents();
    registerAnimComponents();
    registerAudioComponents();
}

}  // namespace qv
