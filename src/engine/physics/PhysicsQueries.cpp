// Ray casts and point overlaps over the physics world's colliders.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace b2convert;

namespace {
// Replaces the default infinite distance, since Box2D needs a finite end point and infinity times
// a zero direction component would be NaN.
constexpr float kMaxRayLength = 1.0e5f;

bool InMask(const Collider2D& c, unsigned mask) {
    int layer = c.gameObject().layer;
    // The range check comes first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined.
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}


// The ray as a query sees it: unit direction and clamped length; nothing for a ray that is no ray.
struct Ray {
    Vec2 origin, direction;
    float distance = 0.0f;
};

std::optional<Ray> MakeRay(Vec2 origin, Vec2 direction, float distance) {
    Vec2 dir = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is turned away too; `distance < 0`
    // would let it through.
    if (dir == Vec2{} || !(distance >= 0.0f) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return std::nullopt;
    return Ray{origin, dir, std::min(distance, kMaxRayLength)};
}

// Where a ray met one fixture of a collider.
struct Met {
    Collider2D* collider = nullptr;
    // Box2D reports fractions from 0 to 1, so the first real hit beats this start value.
    float fraction = 2.0f;
    b2Vec2 point, normal;
};

RaycastHit2D HitOf(const Met& met, Rigidbody2D* body, const Ray& ray) {
    RaycastHit2D hit;
    hit.collider = met.collider;
    hit.rigidbody = body;
    hit.point = ToVec(met.point);
    hit.normal = ToVec(met.normal);
    hit.fraction = met.fraction;
    // The fraction is of the clamped length: 0.25 on a ray of 40 gives 10.
    hit.distance = met.fraction * ray.distance;
    return hit;
}

RaycastHit2D HitAtOrigin(Collider2D* collider, Rigidbody2D* body, const Ray& ray) {
    RaycastHit2D hit;
    hit.collider = collider;
    hit.rigidbody = body;
    hit.point = ray.origin;
    // There is no surface crossing at the origin, so the normal simply faces back along the ray.
    hit.normal = -ray.direction;
    return hit;
}
}  // namespace

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    std::optional<Ray> ray = MakeRay(origin, direction, distance);
    if (!ray) return {};
    // Brings pending component changes into the Box2D world before it is queried.
    Sync();

    // A ray that starts inside a collider hits it where it starts.
    if (settings_.queriesStartInColliders) {
        std::vector<Collider2D*> inside = OverlapPointAll(origin, layerMask);
        if (!inside.empty()) return HitAtOrigin(inside.front(), inside.front()->hostRigidbody_, *ray);
    }
    // A ray of length 0 can only hit what contains its origin, and Box2D requires a ray with some
    // length.
    if (ray->distance <= 0.0f) return {};

    struct Closest final : b2RayCastCallback {
        unsigned mask = 0;
        Met best;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
            auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            // Returning -1 tells Box2D to skip this fixture and carry on with the ray unchanged.
            if (!c || !InMask(*c, mask)) return -1.0f;
            // Equal fractions go to the lower id, so the answer doesn't hang on the order in which
            // Box2D visits fixtures.
            if (frac < best.fraction || (frac == best.fraction && best.collider && c->id_ < best.collider->id_)) {
                best = {c, frac, p, n};
            }
            // Shortens the ray to this hit, so fixtures farther away are no longer reported.
            return frac;
        }
    } closest;
    closest.mask = layerMask;
    b2_->RayCast(&closest, ToB2(ray->origin), ToB2(ray->origin + ray->direction * ray->distance));
    if (!closest.best.collider) return {};
    return HitOf(closest.best, closest.best.collider->hostRigidbody_, *ray);
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    std::vector<RaycastHit2D> hits;
    std::optional<Ray> ray = MakeRay(origin, direction, distance);
    if (!ray) return hits;
    Sync();

    std::vector<Collider2D*> inside;
    if (settings_.queriesStartInColliders) inside = OverlapPointAll(origin, layerMask);
    // These go in first, at the start of the ray, which keeps the list nearest first.
    for (Collider2D* c : inside) hits.push_back(HitAtOrigin(c, c->hostRigidbody_, *ray));
    if (ray->distance <= 0.0f) return hits;

    // Every fixture the ray enters; a collider made of several keeps its first.
    struct All final : b2RayCastCallback {
        unsigned mask = 0;
        std::vector<Met> met;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
            auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            if (c && InMask(*c, mask)) met.push_back({c, frac, p, n});
            // Returning 1 keeps the ray at full length, so hits behind this one are still
            // reported.
            return 1.0f;
        }
    } all;
    all.mask = layerMask;
    b2_->RayCast(&all, ToB2(ray->origin), ToB2(ray->origin + ray->direction * ray->distance));
    std::sort(all.met.begin(), all.met.end(), [](const Met& a, const Met& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->id_ < b.collider->id_;
    });
    for (const Met& m : all.met) {
        // As met is sorted, the first entry for a collider is its nearest. Colliders containing
        // the origin are already in hits and are not added again.
        bool seen = std::any_of(hits.begin(), hits.end(), [&](const RaycastHit2D& h) { return h.collider == m.collider; });
        if (!seen) hits.push_back(HitOf(m, m.collider->hostRigidbody_, *ray));
    }
    return hits;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, unsigned layerMask) {
    Sync();
    struct Inside final : b2QueryCallback {
        b2Vec2 p;
        unsigned mask = 0;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            // The box query only compares bounding boxes, so TestPoint decides whether the shape
            // really contains the point. Edge shapes have no inside and never pass.
            if (c && InMask(*c, mask) && f->TestPoint(p)) found.push_back(c);
            return true;
        }
    } inside;
    inside.p = ToB2(point);
    inside.mask = layerMask;
    b2AABB box;
    // A tiny box around the point, as the query takes an area.
    box.lowerBound = inside.p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = inside.p + b2Vec2(b2_linearSlop, b2_linearSlop);
    b2_->QueryAABB(&inside, box);
    auto& found = inside.found;
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) { return a->id_ < b->id_; });
    // A collider with several fixtures over the point is found more than once. Sorting by id puts
    // the repeats side by side, as std::unique needs: ids 4, 2, 4 become 2, 4, 4 and then 2, 4.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}


}  // namespace engine
