#pragma once
// Colour channels of UI graphics, and a renderer's materials.

#include <memory>
#include <vector>

#include "platform/canvas/graphic.h"
#include "platform/render/material.h"
#include "platform/render/renderable.h"

namespace qv::game::GraphicExtensions {

void SetAlpha(Graphic& graphic, float alpha);
void SetRed(Graphic& graphic, float red);
void SetGreen(Graphic& graphic, float green);
void SetBlue(Graphic& graphic, float blue);
// The shared materials a renderer draws with; empty without a renderer.
std::vector<std::shared_ptr<Material>> GetMaterials(const Renderable* renderer);

}  // namespace qv::game::GraphicExtensions
