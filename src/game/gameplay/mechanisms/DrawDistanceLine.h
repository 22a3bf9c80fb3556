#pragma once
// Draws a rope for the object's distance joint: a thin black line from the object to the point
// of the connected body that the joint holds, made on first use and kept up every frame.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class DistanceJoint2D;
class LineRenderer;
}  // namespace engine

namespace tamblin {

class DrawDistanceLine final : public engine::Component {
public:
    static constexpr float kMinDistance = 0.005f;  // shorter joints draw no rope
    static constexpr float kWidth = 0.05f;

    engine::Ref<engine::DistanceJoint2D> joint;         // the object's own
    engine::Ref<engine::LineRenderer> lineRenderer;     // the rope, an object of its own named "Line"

    void Awake() override;
    void Update() override;
    // The rope goes with the joint.
    void OnDestroy() override;

private:
    engine::LineRenderer& Rope();
};

}  // namespace tamblin
