/*
 * Ties a draw list to each world and, on construction, registers the hook that empties it every
 * frame.
 */
#include "engine/render/FrameDrawList.h"

#include "engine/core/PerWorld.h"

namespace engine {

namespace {
struct FrameDraws {
    explicit FrameDraws(World& world) {
        world.AddFrameHook(FramePhase::FrameStart, [this] { list.Clear(); });
    }
    DrawList list;
};
}  // namespace

DrawList& FrameDrawList(World& world) { return PerWorld<FrameDraws>(world).list; }

}  // namespace engine
