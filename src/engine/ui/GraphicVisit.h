#pragma once
// One graphic as the canvases draw it in a frame: the sorting, canvas-group alpha and mask clip
// it draws with, and whether pointer hits may stop on it.
// Internal to the engine: only src/engine includes it (tests may).

#include <optional>

#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class Graphic;

struct GraphicVisit {
    Graphic* graphic;
    Canvas* canvas;  // the canvas whose sorting it draws with
    float alpha;
    std::optional<ScreenRect> clip;
    int sortingLayer;
    int sortingOrder;
    bool blocksRaycasts;
};

}  // namespace engine
