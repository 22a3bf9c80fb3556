#pragma once
// A zone that turns gravity: the ball entering it takes the sign of `gravityScale` (down when
// positive or zero, up when negative), and every zone shows whether it matches the direction now
// in force (active look) or not (idle look).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/AppEvent.h"

namespace engine {
class SpriteRenderer;
}

namespace tamblin {

class GravityZone final : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> bgRenderer;
    engine::Ref<engine::SpriteRenderer> flagRenderer;
    float gravityScale = 1.0f;
    // Two sprites each: index 0 idle, index 1 active. The flag shows the bottom pair when the zone
    // pulls down and the top pair when it pulls up.
    std::vector<std::string> bgSprite;
    std::vector<std::string> topSprite;
    std::vector<std::string> bottomSprite;

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnGravityChangeHandler(AppEvent<float>& evt);

    // The magnitude of `scale` with the sign of `direction` (0 counts as positive): how every body
    // follows a gravity zone.
    static float Follow(float scale, float direction);

private:
    void ShowLook(int index);
};

}  // namespace tamblin
