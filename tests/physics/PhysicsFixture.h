/*
 * Gives each physics test its own world and short ways to fill and advance it. A test places
 * objects through Object, Ball or Box, calls Steps, then reads transforms, queries or the strings
 * gathered by a ContactLog it added to an object. The layer collision table is reached through
 * static calls and not through the world, so the fixture restores it after each test.
 */
#pragma once
// A world with helpers to put bodies and colliders in it, and a component that records the
// contact calls its object receives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/EngineComponents.h"

namespace physics_test {

using namespace engine;

struct ContactLog : Component {
    std::vector<std::string> calls;  // "TriggerEnter:Tag", "CollisionExit:Tag", ...
    // Copies taken on enter only; an exit adds to calls but not here.
    std::vector<Collision2D> collisions;
    void OnTriggerEnter2D(Collider2D& other) override { calls.push_back("TriggerEnter:" + other.gameObject().tag); }
    void OnTriggerExit2D(Collider2D& other) override { calls.push_back("TriggerExit:" + other.gameObject().tag); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        calls.push_back("CollisionEnter:" + c.gameObject->tag);
        collisions.push_back(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { calls.push_back("CollisionExit:" + c.gameObject->tag); }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Runs after the world member is built and before the test body, so scenes loaded in a test
    // can name the component types.
    PhysicsTest() { RegisterEngineComponents(); }
    void TearDown() override { Physics2D::ResetLayerCollisions(); }

    GameObject* Object(const std::string& name, Vec2 at, const std::string& tag = "Untagged") {
        GameObject* o = world.CreateGameObject(name);
        o->tag = tag;
        o->transform().SetPosition(at);
        return o;
    }
    // A dynamic ball of radius 0.5.
    GameObject* Ball(Vec2 at, const std::string& tag = "Player") {
        GameObject* o = Object("Ball", at, tag);
        o->AddComponent<Rigidbody2D>();
        o->AddComponent<CircleCollider2D>();
        return o;
    }
    // A static box without a body.
    GameObject* Box(Vec2 at, Vec2 size, const std::string& tag = "Ground") {
        GameObject* o = Object("Box", at, tag);
        o->AddComponent<BoxCollider2D>()->SetSize(size);
        return o;
    }
    void Steps(int n) { world.RunFrames(n); }

    World world;
};

}  // namespace physics_test
