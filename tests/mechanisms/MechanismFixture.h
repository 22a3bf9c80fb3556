#pragma once
// The gameplay world (camera, painter, ball) with the mechanisms registered, plus makers for the
// small objects their tests place.

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "gameplay/GameplayFixture.h"

namespace tamblin::mechanisms_test {

using gameplay_test::GameplayTest;
using engine::Vec2;
using engine::Vec3;

class MechanismTest : public GameplayTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    double Now() { return world.clock().time(); }

    // A dynamic body tagged `tag`, drifting at `velocity` without gravity or drag.
    engine::Rigidbody2D* Drifter(Vec2 at, Vec2 velocity, const std::string& tag = "Player") {
        engine::GameObject* o = world.CreateGameObject(tag);
        o->tag = tag;
        o->transform().SetPosition(at);
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetAngularDrag(0.0f);
        body->SetVelocity(velocity);
        o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        return body;
    }
    // A child of `parent` drawing a box sprite of `size`.
    engine::SpriteRenderer* SpriteChild(engine::GameObject* parent, const std::string& name, Vec2 size) {
        engine::GameObject* o = world.CreateGameObject(name, parent);
        auto* sprite = o->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = "box";
        sprite->size = size;
        return sprite;
    }
};

}  // namespace tamblin::mechanisms_test
