// Drawing a long line and asking the physics about bodies beside it. BM_DrawLine draws a stroke of
// N points through the line painter, one point a frame as a finger does, and lets it fall: the
// time per point must not grow with the line. With an N-segment line lying in the world,
// BM_BodyGettersBesideLine asks a ball moved by code for its pose and bounds and
// BM_RaycastsBesideLine casts rays: neither may cost a walk over every segment.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/EngineComponents.h"
#include "game/gameplay/GameplayComponents.h"
#include "game/gameplay/Line.h"
#include "game/gameplay/PhysicsLinePainter.h"
#include "game/shell/ProcessState.h"

namespace {

using engine::Vec2;

// Steps the painter every frame, as a level's controller does.
class PainterDriver : public engine::Component {
public:
    void Update() override {
        if (tamblin::PhysicsLinePainter* painter = tamblin::PhysicsLinePainter::Instance()) painter->Step();
    }
};

// A camera 10 units tall over the 540x960 screen, a floor and the painter.
class Stage {
public:
    Stage() {
        tamblin::ProcessState::ResetForTests();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        engine::RegisterEngineComponents();
        tamblin::RegisterGameplayComponents();
        world = std::make_unique<engine::World>();
        engine::GameObject* camera = world->CreateGameObject("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
        engine::GameObject* floor = world->CreateGameObject("Floor");
        floor->transform().SetPosition({0.0f, -4.5f});
        floor->AddComponent<engine::BoxCollider2D>()->SetSize({20.0f, 1.0f});
        engine::GameObject* painter = world->CreateGameObject("Painter");
        painter->AddComponent<tamblin::PhysicsLinePainter>();
        painter->AddComponent<PainterDriver>();
        world->RunFrames(1);
    }
    ~Stage() { tamblin::ProcessState::ResetForTests(); }

    // Screen pixels of a world point.
    static Vec2 Pixels(Vec2 at) { return {270.0f + at.x * 96.0f, 480.0f + at.y * 96.0f}; }
    // A serpentine of `points` points 0.13 apart across the screen, one a frame, then the lift.
    void Draw(int points) {
        engine::Input& input = world->input();
        Vec2 at;
        for (int i = 0; i < points; ++i) {
            const int row = i / 40, step = row % 2 == 0 ? i % 40 : 39 - i % 40;
            at = {-2.6f + 0.13f * static_cast<float>(step), 3.5f - 0.3f * static_cast<float>(row % 20)};
            input.QueueTouch(0, i == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved, Pixels(at));
            world->RunFrames(1);
        }
        input.QueueTouch(0, engine::TouchPhase::Ended, Pixels(at));
        world->RunFrames(1);
    }
    void RemoveLines() {
        for (tamblin::Line* line : world->FindObjectsOfType<tamblin::Line>()) world->Destroy(&line->gameObject());
        world->RunFrames(1);
    }

    std::unique_ptr<engine::World> world;
};

void BM_DrawLine(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    Stage stage;
    for (auto _ : state) {
        stage.Draw(points);
        stage.world->RunFrames(30);
        state.PauseTiming();
        stage.RemoveLines();
        state.ResumeTiming();
    }
    state.SetComplexityN(points);
    state.counters["per_point_us"] =
        benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}
BENCHMARK(BM_DrawLine)->RangeMultiplier(4)->Range(64, 1024)->Unit(benchmark::kMillisecond)->Complexity();

// A stage with a fallen line of `points` points and a ball above it.
struct LineAndBall {
    explicit LineAndBall(int points) {
        stage.Draw(points);
        stage.world->RunFrames(60);
        ball = stage.world->CreateGameObject("Ball");
        ball->transform().SetPosition({0.0f, 4.0f});
        body = ball->AddComponent<engine::Rigidbody2D>();
        collider = ball->AddComponent<engine::CircleCollider2D>();
        stage.world->RunFrames(1);
    }
    Stage stage;
    engine::GameObject* ball = nullptr;
    engine::Rigidbody2D* body = nullptr;
    engine::CircleCollider2D* collider = nullptr;
};

// The ball moved by code, then asked for its pose and bounds, as a mechanism does each frame.
void BM_BodyGettersBesideLine(benchmark::State& state) {
    LineAndBall scene(static_cast<int>(state.range(0)));
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 2.0f ? -2.0f : x + 0.01f;
        scene.ball->transform().SetPosition({x, 4.0f});
        benchmark::DoNotOptimize(scene.body->position());
        benchmark::DoNotOptimize(scene.body->rotation());
        benchmark::DoNotOptimize(scene.collider->bounds());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BodyGettersBesideLine)->RangeMultiplier(4)->Range(64, 1024)->Complexity();

// Ray casts with nothing changed in between, as the painter's checks of one frame are.
void BM_RaycastsBesideLine(benchmark::State& state) {
    LineAndBall scene(static_cast<int>(state.range(0)));
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 2.0f ? -2.0f : x + 0.01f;
        benchmark::DoNotOptimize(engine::Physics2D::Raycast({x, 4.5f}, {0.0f, 1.0f}, 0.3f));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RaycastsBesideLine)->RangeMultiplier(4)->Range(64, 1024)->Complexity();

}  // namespace

BENCHMARK_MAIN();
