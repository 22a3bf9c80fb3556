/*
 * Builds a physical line from a stroke. BeginDraw clears the old stroke, UpdateLine adds points
 * and a disabled collider for each new stretch, and EndDraw sets the mass, enables the colliders
 * and restores gravity. Until then the body sleeps without gravity, so a half-drawn line neither
 * falls nor collides. Each collider made adds to TotalLength and raises an event with its length.
 */
#include "game/gameplay/Line.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/core/Reg.h"
#include "game/gameplay/GameplayLayers.h"

namespace tamblin {

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
}  // namespace

void Line::Awake() {
    if (!myRigidBody) myRigidBody = GetComponent<engine::Rigidbody2D>();
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    // Read before Reset sets the scale to zero, since EndDraw restores this value to make the line
    // fall.
    originalGravityScale = myRigidBody ? myRigidBody->gravityScale() : 1.0f;
    attachedColliers.clear();
    HasColliders = true;
    Reset();
}

void Line::OnDestroy() { attachedColliers.clear(); }

void Line::Reset() {
    if (myRigidBody) {
        myRigidBody->SetGravityScale(0.0f);
        if (myRigidBody->IsAwake()) myRigidBody->Sleep();
    }
    points.clear();
    if (lineRenderer) lineRenderer->SetPositionCount(0);
    TotalLength = 0.0f;
}

void Line::BeginDraw() {
    Reset();
    for (auto& collider : attachedColliers) {
        if (!collider) continue;
        collider->SetEnabled(false);
        // Each collider has an object of its own, so the whole object goes and not only the
        // collider.
        engine::Destroy(&collider->gameObject());
    }
    attachedColliers.clear();
}

void Line::UpdateLine(engine::Vec3 point) {
    if (points.empty()) {
        SetPoint(point);
        return;
    }
    engine::Vec3 last = points.back();
    // Measured from the last stored point, ignoring z, so slow movement still adds up: offers at
    // 0.06 and then 0.12 drop the first and keep the second.
    if ((point - last).xy().SqrLength() < kMinPointDistanceSqr) return;
    SetPoint(point);
    if (HasColliders) AddColliderToLine(last, point);
}

void Line::SetPoint(engine::Vec3 point) {
    points.push_back(point);
    if (!lineRenderer) return;
    lineRenderer->SetPositionCount(static_cast<int>(points.size()));
    lineRenderer->SetPosition(static_cast<int>(points.size()) - 1, point);
}

float Line::SegmentAngle(engine::Vec3 start, engine::Vec3 end) {
    float dx = std::fabs(start.x - end.x);
    float dy = std::fabs(start.y - end.y);
    // A vertical segment would divide by zero below.
    if (dx == 0.0f) return 90.0f;
    float angle = std::atan(dy / dx);
    // Swapping the ends gives the same angle: (0,0) to (1,-1) and back are both -45 degrees, while
    // (0,0) to (1,1) is 45.
    bool risesToTheLeft = (start.y < end.y && start.x > end.x) || (start.y > end.y && start.x < end.x);
    if (risesToTheLeft) angle = -angle;
    return angle * kRadiansToDegrees;
}

engine::GameObject* Line::MakeSegment(engine::Vec3 position) {
    // Made a child of the line, so all segments move with its one body.
    engine::GameObject* segment = gameObject().world().CreateGameObject("Segment", &gameObject());
    segment->tag = "Line";
    segment->layer = kEntityLayer;
    segment->transform().SetPosition(position);
    return segment;
}

void Line::AddColliderToLine(engine::Vec3 start, engine::Vec3 end) {
    float d = engine::Vec3::Distance(start, end);
    engine::GameObject* segment = MakeSegment((start + end) / 2.0f);
    segment->transform().SetRotation(SegmentAngle(start, end));
    auto capsule = std::make_unique<engine::CapsuleCollider2D>();
    capsule->SetEnabled(false);
    capsule->SetDirection(engine::CapsuleDirection2D::Horizontal);
    // The extra radius at each end puts the round caps on the points themselves, so neighbours
    // overlap without gaps. With radius 0.05, a stretch of 0.3 gives a capsule of 0.4 by 0.1.
    capsule->SetSize({d + 2.0f * radius, 2.0f * radius});
    capsule->SetFriction(friction);
    capsule->SetBounciness(bounciness);
    auto* collider = static_cast<engine::Collider2D*>(segment->Attach(std::move(capsule)));
    attachedColliers.emplace_back(collider);
    Charge(d);
}

void Line::AddColliderToLine(engine::Vec3 position) {
    engine::GameObject* segment = MakeSegment(position);
    auto circle = std::make_unique<engine::CircleCollider2D>();
    circle->SetEnabled(false);
    circle->SetRadius(radius);
    circle->SetFriction(friction);
    circle->SetBounciness(bounciness);
    auto* collider = static_cast<engine::Collider2D*>(segment->Attach(std::move(circle)));
    attachedColliers.emplace_back(collider);
    Charge(2.0f * radius);
}

void Line::Charge(float length) {
    TotalLength += length;
    // Carries only the length just added, not the total.
    Reg::EventDispatcher.DispatchEventWith(AppEventType::LineLengthChanged, length);
}

// Adds to the segments and length already there, so it expects a line fresh from Awake or
// BeginDraw. The minimum distance is not applied to these points.
void Line::ResetLine(const std::vector<engine::Vec3>& newPoints) {
    points = newPoints;
    if (lineRenderer) lineRenderer->SetPositions(points);
    if (!HasColliders) return;
    for (size_t i = 1; i < points.size(); ++i) AddColliderToLine(points[i - 1], points[i]);
}

void Line::EndDraw() {
    // A tap leaves one point and no collider. Repeating the point gives the renderer two
    // positions, and a circle gives the dot a body.
    if (points.size() == 1) {
        engine::Vec3 only = points.front();
        SetPoint(only);
        if (HasColliders) AddColliderToLine(only);
    }
    if (myRigidBody) myRigidBody->SetMass(CalculateMass(TotalLength));
    for (auto& collider : attachedColliers) {
        if (collider) collider->SetEnabled(true);
    }
    if (!myRigidBody) return;
    myRigidBody->SetGravityScale(originalGravityScale);
    if (myRigidBody->IsSleeping()) myRigidBody->WakeUp();
}

// Half a unit of mass per unit of length, with a floor for lengths under 0.2: a length of 3 weighs
// 1.5, a dot of length 0.1 weighs 0.1.
float Line::CalculateMass(float length) { return std::max(0.1f, length * 0.5f); }

}  // namespace tamblin
