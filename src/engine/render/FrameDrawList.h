#pragma once
// The draw list of a world's current frame: canvases and world renderers add to it during the Render
// phase, the backend draws it; it is emptied at the start of every frame.

#include "engine/render/DrawList.h"

namespace engine {

class World;

DrawList& FrameDrawList(World& world);

}  // namespace engine
