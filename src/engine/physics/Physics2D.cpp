/*
 * Gives static access to two separate kinds of state. The layer matrix lives here in file-level
 * variables shared by all worlds, and each change to it raises g_generation. Gravity, query
 * settings, ray casts and overlaps are passed on to the physics of whichever world is current at
 * the time of the call.
 */
#include "engine/physics/Physics2D.h"

#include <array>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Row a holds a bit for every layer b that a ignores; the matrix is kept symmetric.
std::array<uint32_t, Layers::kCount> g_ignored{};
// Also rises when a call leaves the bits as they were, so a new value means the matrix may have
// changed.
uint64_t g_generation = 0;

// Must pass before a layer is used as an array index or shift count.
bool ValidLayer(int layer) { return layer >= 0 && layer < Layers::kCount; }
}  // namespace

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("IgnoreLayerCollision: layers {0} and {1} must lie in 0..{2}", a, b, Layers::kCount - 1);
        return;
    }
    if (ignore) {
        // Both rows are written to keep the symmetry that lets a lookup read just one. Ignoring
        // layers 1 and 3 sets bit 3 in row 1 and bit 1 in row 3.
        g_ignored[a] |= 1u << b;
        g_ignored[b] |= 1u << a;
    } else {
        g_ignored[a] &= ~(1u << b);
        g_ignored[b] &= ~(1u << a);
    }
    ++g_generation;
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    // A layer outside the range is never ignored, so such colliders do collide.
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (g_ignored[a] >> b) & 1u;
}

void Physics2D::ResetLayerCollisions() {
    g_ignored.fill(0);
    ++g_generation;
}

uint64_t Physics2D::layerMatrixGeneration() { return g_generation; }

Vec2 Physics2D::gravity() { return World::Current().physics().settings().gravity; }

void Physics2D::SetGravity(Vec2 gravity) { World::Current().physics().settings().gravity = gravity; }

bool Physics2D::queriesStartInColliders() { return World::Current().physics().settings().queriesStartInColliders; }

void Physics2D::SetQueriesStartInColliders(bool startInColliders) {
    World::Current().physics().settings().queriesStartInColliders = startInColliders;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    return World::Current().physics().Raycast(origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    return World::Current().physics().RaycastAll(origin, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, unsigned layerMask) {
    // Collects all matches although one is returned, because the order by creation is known only
    // after sorting.
    auto all = World::Current().physics().OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, unsigned layerMask) {
    return World::Current().physics().OverlapPointAll(point, layerMask);
}

uint64_t Physics2D::StateHash() { return World::Current().physics().StateHash(); }

}  // namespace engine
