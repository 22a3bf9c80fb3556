#pragma once
// The ball of a level: the first contact with something tagged "Finish" wins the level, with
// something tagged "Danger" loses it; the outcome goes out on the bus, once.

#include <string>

#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class Rigidbody2D;
}

namespace tamblin {

class Ball final : public MonoSingleton<Ball> {
public:
    engine::Ref<engine::Rigidbody2D> ballRigidbody;  // the object's own body when unset
    std::string winParticlePrefab;                   // burst played where the ball fails; none when empty
    bool IsChallangeMode = false;
    bool isFinish = false;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void Initialize(bool isChallangeMode) { IsChallangeMode = isChallangeMode; }
    // Dresses the ball in the shop's ball in use, in levels and challenge rounds alike.
    void WearSkinInUse();
    void OnWin();
    void OnFail();
    void GameOver(bool isWin);

private:
    void OnContact(const engine::GameObject& other);
    void PlayFailBurst();
};

}  // namespace tamblin
