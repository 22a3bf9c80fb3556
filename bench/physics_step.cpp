// One physics step of a settled pile of 200 bodies (boxes and circles on a floor, never sleeping):
// through the engine (transform sync, contact tracking, pose write-back) and through bare Box2D,
// then the cost of the engine's layer as a ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kBodies = 200;
// At 1/60 s a step, 120 steps give the bodies two seconds of simulated time to drop and pile up
// before timing starts.
constexpr int kSettleSteps = 120;
constexpr float kDt = 1.0f / 60.0f;

// Where body i starts, and whether it is a box: the same for both worlds.
struct Spawn {
    float x, y;
    bool box;
};
// Lays the bodies out in rows of 20, 0.9 apart, so shapes 0.8 across start without touching; odd
// rows shift right by 0.3. Body 25 is in column 5 of row 1: x = -9 + 4.5 + 0.3 = -4.2, y = 0.6 +
// 0.9 = 1.5, and being odd it is a circle.
Spawn SpawnOf(int i) {
    return {-9.0f + 0.9f * static_cast<float>(i % 20) + (i / 20 % 2 ? 0.3f : 0.0f), 0.6f + 0.9f * static_cast<float>(i / 20),
            i % 2 == 0};
}

void BM_EngineStep(benchmark::State& state) {
    engine::World world;
    engine::GameObject* floor = world.CreateGameObject("Floor");
    // Centred at y = -0.5 and 1 high, the floor has its top at y = 0, 0.2 below the lowest shapes.
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({22, 1});
    floor->transform().SetPosition(engine::Vec2{0, -0.5f});
    for (int i = 0; i < kBodies; ++i) {
        Spawn s = SpawnOf(i);
        engine::GameObject* o = world.CreateGameObject("Body");
        o->transform().SetPosition(engine::Vec2{s.x, s.y});
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        // A sleeping pile would be skipped by the solver, and the timed steps would then measure
        // almost nothing.
        body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
        body->SetUseAutoMass(true);
        if (s.box) {
            o->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
        } else {
            o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
        }
    }
    engine::PhysicsWorld& physics = world.physics();
    for (int i = 0; i < kSettleSteps; ++i) {
        physics.Step(kDt);
        physics.DeliverContacts();
    }
    for (auto _ : state) {
        physics.Step(kDt);
        // Contact delivery sits inside the timed loop, so the ratio charges it to the engine.
        physics.DeliverContacts();
    }
    benchmark::DoNotOptimize(physics.StateHash());
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);

void BM_Box2DStep(benchmark::State& state) {
    const engine::Vec2 gravity = engine::PhysicsSettings{}.gravity;
    b2World world(b2Vec2(gravity.x, gravity.y));
    b2BodyDef floorDef;
    floorDef.position.Set(0.0f, -0.5f);
    b2PolygonShape floorShape;
    // SetAsBox takes half extents, so this is the same 22 by 1 floor as in the engine's world.
    floorShape.SetAsBox(11.0f, 0.5f);
    world.CreateBody(&floorDef)->CreateFixture(&floorShape, 0.0f);
    for (int i = 0; i < kBodies; ++i) {
        Spawn s = SpawnOf(i);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(s.x, s.y);
        def.allowSleep = false;
        def.angularDamping = 0.05f;
        b2Body* body = world.CreateBody(&def);
        b2FixtureDef fixture;
        fixture.density = 1.0f;
        fixture.friction = 0.4f;
        // CreateFixture clones the shape, so these locals need to live only until that call.
        b2PolygonShape box;
        b2CircleShape circle;
        if (s.box) {
            box.SetAsBox(0.4f, 0.4f);
            fixture.shape = &box;
        } else {
            circle.m_radius = 0.4f;
            fixture.shape = &circle;
        }
        body->CreateFixture(&fixture);
    }
    for (int i = 0; i < kSettleSteps; ++i) world.Step(kDt, 8, 3);
    for (auto _ : state) world.Step(kDt, 8, 3);
    benchmark::DoNotOptimize(world.GetBodyList());
}
BENCHMARK(BM_Box2DStep)->Unit(benchmark::kMicrosecond);

// The console report, then one line with the time per step of each and their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // Aggregate rows and failed runs are left out. Both benchmarks report in microseconds,
            // so the factor 1e3 stores nanoseconds: 250 us becomes 250000. A later run of the same
            // name replaces the earlier one.
            if (!r.error_occurred && r.run_type == Run::RT_Iteration) nanos_[r.benchmark_name()] = r.GetAdjustedRealTime() * 1e3;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto engine = nanos_.find("BM_EngineStep");
        auto bare = nanos_.find("BM_Box2DStep");
        // Without both results, as when a filter selects only one benchmark, no ratio is printed;
        // the zero check protects the division.
        if (engine == nanos_.end() || bare == nanos_.end() || bare->second <= 0.0) return;
        std::printf("per step of %d bodies: engine %.1f us, bare Box2D %.1f us, ratio %.3f\n", kBodies,
                    engine->second / 1e3, bare->second / 1e3, engine->second / bare->second);
    }

private:
    std::map<std::string, double> nanos_;  // per step
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
