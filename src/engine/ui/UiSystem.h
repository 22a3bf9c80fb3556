#pragma once
// The widget system of one world: every frame it fits the root canvases to the screen, runs the
// layout groups and syncs the rect transforms (before Update, so pointer events see this frame's
// layout, and again before drawing), hands pointer input to the event system, and draws every
// canvas into the frame's draw list. Made by the first canvas or graphic that wakes.
// Internal to the engine: only src/engine includes it (tests may).

#include <optional>
#include <vector>

#include "engine/core/ComponentCache.h"
#include "engine/render/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicVisit.h"

namespace engine {

class Canvas;
class World;

class UiSystem {
public:
    explicit UiSystem(World& world);
    static UiSystem& Of(World& world);

    using Visit = GraphicVisit;  // in drawing order

    // Fits root canvases, runs layout and syncs every rect transform under a canvas.
    void Refresh();
    std::vector<Visit> CollectGraphics() const;
    // The same into `out`, whose memory is reused.
    void CollectGraphics(std::vector<Visit>& out) const;
    void Render(DrawList& list) const;

    // The raycast targets under a screen point, topmost first; from `visits` when given (the
    // graphics collected once for a frame's pointers), else from the graphics as they are now.
    std::vector<Visit> RaycastAll(Vec2 screen, const std::vector<Visit>* visits = nullptr) const;
    // The topmost one's object, or null.
    GameObject* Raycast(Vec2 screen, const std::vector<Visit>* visits = nullptr) const;

    EventSystem& events() { return events_; }

private:
    World& world_;
    EventSystem events_;
    // Whether a pointer at `screen` stops on `v`; `collectedEarlier` when the visits may be stale.
    static bool Hits(const Visit& v, Vec2 screen, bool collectedEarlier);

    mutable ComponentCache<Canvas> canvases_;
    mutable std::vector<Visit> drawn_;    // the graphics drawn this frame
    mutable std::vector<Visit> raycast_;  // the graphics a raycast without given visits looked at
};

}  // namespace engine
