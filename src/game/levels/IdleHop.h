#pragma once
// Makes a widget hop in place, over and over on real time: up, down, a squash where it lands. The
// title screen's ball idles so.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace tamblin {

class IdleHop final : public engine::Component {
public:
    float height = 60.0f;    // widget units
    float duration = 0.9f;   // seconds of one hop, up and down
    float rest = 0.5f;       // seconds on the ground between hops

    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence hop_;
};

}  // namespace tamblin
