// Ray casts and point overlaps over the physics world's colliders.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace b2convert;

namespace {
constexpr float kMaxRayLength = 1.0e5f;

bool InMask(const Collider2D& c, unsigned mask) {
    int layer = c.gameObject().layer;
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}
}  // namespace

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    RaycastHit2D hit;
    Vec2 dir = direction.Normalized();
    if (dir == Vec2{} || !(distance >= 0.0f) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return hit;
    Sync();
    distance = std::min(distance, kMaxRayLength);

    // A ray that starts inside a collider hits it where it starts.
    std::vector<Collider2D*> inside;
    if (Physics2D::queriesStartInColliders) inside = OverlapPointAll(origin, layerMask);
    if (!inside.empty()) {
        hit.collider = inside.front();
        hit.rigidbody = hit.collider->hostRigidbody_;
        hit.point = origin;
        hit.normal = -dir;
        return hit;
    }
    if (distance <= 0.0f) return hit;

    struct Closest final : b2RayCastCallback {
        unsigned mask = 0;
        Collider2D* best = nullptr;
        float fraction = 2.0f;
        b2Vec2 point, normal;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
            auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            if (!c || !InMask(*c, mask)) return -1.0f;
            if (frac < fraction || (frac == fraction && best && c->id_ < best->id_)) {
                best = c;
                fraction = frac;
                point = p;
                normal = n;
            }
            return frac;
        }
    } closest;
    closest.mask = layerMask;
    b2_->RayCast(&closest, ToB2(origin), ToB2(origin + dir * distance));
    if (!closest.best) return hit;
    hit.collider = closest.best;
    hit.rigidbody = closest.best->hostRigidbody_;
    hit.point = ToVec(closest.point);
    hit.normal = ToVec(closest.normal);
    hit.fraction = closest.fraction;
    hit.distance = closest.fraction * distance;
    return hit;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, unsigned layerMask) {
    Sync();
    struct Inside final : b2QueryCallback {
        b2Vec2 p;
        unsigned mask = 0;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            if (c && InMask(*c, mask) && f->TestPoint(p)) found.push_back(c);
            return true;
        }
    } inside;
    inside.p = ToB2(point);
    inside.mask = layerMask;
    b2AABB box;
    box.lowerBound = inside.p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = inside.p + b2Vec2(b2_linearSlop, b2_linearSlop);
    b2_->QueryAABB(&inside, box);
    auto& found = inside.found;
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) { return a->id_ < b->id_; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}


}  // namespace engine
