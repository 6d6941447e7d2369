#pragma once
// What one frame cost, counted by the renderer.

namespace qv {

struct RenderStats {
    int drawCalls = 0;       // every draw submitted: sky, scene, overlay, blur and present passes
    int triangles = 0;       // triangles in those draws
    int commands = 0;        // draw commands handed over by renderables
    int mergedCommands = 0;  // commands that shared a draw call with the one before
    int cameras = 0;         // cameras drawn
    int meshUploads = 0;
    int textureUploads = 0;
};

}  // namespace qv
