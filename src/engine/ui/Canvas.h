#pragma once
// The root of a tree of widgets and the unit in which they are sorted. A root canvas covers the
// screen: it sizes its rect to the screen divided by its scale factor (from a CanvasScaler on the
// same object) and places itself so its widgets' world space is screen pixels. A nested canvas
// draws as part of its parent's tree unless it overrides the sorting.
//
// Overlay canvases draw above everything in the world; camera canvases sort with the world's
// renderers by sorting layer and order.

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas : public Component {
public:
    // Overlay canvases add this to their sorting layer, so they come after every world layer.
    static constexpr int kOverlaySortingLayerBase = 1 << 24;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingLayer = 0;
    std::string sortingLayerName;  // when set and known, takes the place of sortingLayer
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Widget units to screen pixels, from the root's CanvasScaler (1 without one).
    float scaleFactor() const;
    // The sorting this canvas's widgets draw with, after inheritance from the parent canvas.
    int drawSortingLayer() const;
    int drawSortingOrder() const;
    // True when this canvas starts a sort group of its own (a root, or a nested one that overrides).
    bool startsSortGroup() const;

    RectTransform& rectTransform() const;
    // A root canvas fits itself to the current screen; called by the widget system every frame.
    void FitToScreen();

    void Awake() override;

private:
    Canvas* parentCanvas() const;
};

}  // namespace engine
