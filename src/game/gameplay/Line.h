#pragma once
// One drawn line: a polyline drawn by its renderer and, under one dynamic body, a switched-off
// collider segment per pair of points. Finishing it switches the segments on and lets it fall.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class Collider2D;
class LineRenderer;
class Rigidbody2D;
}  // namespace engine

namespace tamblin {

class Line : public engine::Component {
public:
    static constexpr float kMinPointDistanceSqr = 0.01f;  // points closer than 0.1 are dropped

    engine::Ref<engine::Rigidbody2D> myRigidBody;    // the object's own body when unset
    engine::Ref<engine::LineRenderer> lineRenderer;  // the object's own renderer when unset
    float radius = 0.05f;
    // The template's surface material, given to every segment.
    float friction = 0.4f;
    float bounciness = 0.0f;

    float originalGravityScale = 1.0f;
    std::vector<engine::Ref<engine::Collider2D>> attachedColliers;
    std::vector<engine::Vec3> points;
    float TotalLength = 0.0f;
    bool HasColliders = true;

    void Awake() override;
    void OnDestroy() override;

    void BeginDraw();
    void UpdateLine(engine::Vec3 point);
    void SetPoint(engine::Vec3 point);
    // A capsule segment from `start` to `end`; charges its length.
    void AddColliderToLine(engine::Vec3 start, engine::Vec3 end);
    // A dot at `position`; charges 2 x radius.
    void AddColliderToLine(engine::Vec3 position);
    void ResetLine(const std::vector<engine::Vec3>& newPoints);
    void EndDraw();
    void Reset();

    static float CalculateMass(float length);
    // Degrees about z of the segment from `start` to `end`, as the segment colliders lie.
    static float SegmentAngle(engine::Vec3 start, engine::Vec3 end);

private:
    engine::GameObject* MakeSegment(engine::Vec3 position);
    void Charge(float length);
};

}  // namespace tamblin
