/*
 * Tells each laser that still exists to remove its object, then destroys its own.
 */
#include "game/gameplay/mechanisms/LaserSwitch.h"

#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "game/gameplay/mechanisms/Laser.h"

namespace tamblin {

void LaserSwitch::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (alreadySwitch || !collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
    // Set first, so a further contact before the button is gone does nothing.
    alreadySwitch = true;
    for (auto& laser : lasers) {
        if (laser) laser->Disappear();
    }
    engine::Destroy(&gameObject());
}

}  // namespace tamblin
