/*
 * Finds the joint once, then on each frame either hides the rope or sets both its ends afresh. The
 * rope is an object of its own, so hiding and destroying it has to be done explicitly here.
 */
#include "game/gameplay/mechanisms/DrawDistanceLine.h"

#include "engine/core/World.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"

namespace tamblin {

void DrawDistanceLine::Awake() { joint = GetComponent<engine::DistanceJoint2D>(); }

void DrawDistanceLine::Update() {
    engine::Rigidbody2D* connected = joint ? joint->connectedBody() : nullptr;
    // Written as a negated "greater than" so that a NaN distance also counts as too short.
    if (!connected || !(joint->distance() > kMinDistance)) {
        // A rope to nothing is not drawn.
        if (lineRenderer) lineRenderer->gameObject().SetActive(false);
        return;
    }
    engine::LineRenderer& rope = Rope();
    rope.gameObject().SetActive(true);
    engine::Vec2 anchor = joint->connectedAnchor();
    rope.SetPositions({transform().position(), connected->transform().position() + engine::Vec3{anchor.x, anchor.y, 0.0f}});
}

void DrawDistanceLine::OnDestroy() {
    if (lineRenderer) engine::Destroy(&lineRenderer->gameObject());
}

engine::LineRenderer& DrawDistanceLine::Rope() {
    if (!lineRenderer) {
        engine::GameObject* object = gameObject().world().CreateGameObject("Line");
        auto* line = object->AddComponent<engine::LineRenderer>();
        // The ends passed in Update are world positions, so they must not be taken relative to the
        // line's own object.
        line->useWorldSpace = true;
        line->SetWidth(kWidth);
        line->SetColor(engine::Color::Black());
        lineRenderer = line;
    }
    return *lineRenderer;
}

}  // namespace tamblin
