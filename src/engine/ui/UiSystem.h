#pragma once
// The widget system of one world: every frame it fits the root canvases to the screen, runs the
// layout groups and syncs the rect transforms (before Update, so pointer events see this frame's
// layout, and again before drawing), hands pointer input to the event system, and draws every
// canvas into the frame's draw list. Made by the first canvas or graphic that wakes.

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class World;
class Graphic;
class Canvas;

class UiSystem {
public:
    explicit UiSystem(World& world);
    static UiSystem& Of(World& world);

    // One graphic as the canvases draw it this frame, in drawing order.
    struct Visit {
        Graphic* graphic;
        Canvas* canvas;  // the canvas whose sorting it draws with
        float alpha;
        std::optional<ScreenRect> clip;
        int sortingLayer;
        int sortingOrder;
        bool blocksRaycasts;
    };

    // Fits root canvases, runs layout and syncs every rect transform under a canvas.
    void Refresh();
    std::vector<Visit> CollectGraphics() const;
    void Render(DrawList& list) const;

    // The raycast targets under a screen point, topmost first.
    std::vector<Visit> RaycastAll(Vec2 screen) const;
    // The topmost one's object, or null.
    GameObject* Raycast(Vec2 screen) const;

    EventSystem& events() { return events_; }

private:
    World& world_;
    EventSystem events_;
};

}  // namespace engine
