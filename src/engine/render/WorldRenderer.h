#pragma once
// Draws a world through its main camera: every active Renderer adds to the frame's draw list.
// Internal to the engine: only src/engine includes it (tests may).

namespace engine {

class DrawList;
class World;

class WorldRenderer {
public:
    // Nothing is drawn without an enabled camera.
    static void Draw(const World& world, DrawList& list);
};

}  // namespace engine
