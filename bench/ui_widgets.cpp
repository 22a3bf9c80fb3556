// Cost of the widget system in one frame: 60 buttons with labels in a grid inside a scroll view
// under a scaled canvas, with a finger dragging the view, so the frame refreshes the canvas, lays
// out the grid, hit-tests the pointer, scrolls and builds the draw list. No display: only the
// widgets' own work. "frame_share" is that time as a share of the 1/60 s a frame may take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/FrameDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

RectTransform* Widget(World& world, const char* name, GameObject* parent, Vec2 size) {
    auto* rt = world.CreateGameObject(name, parent)->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    return rt;
}

void BuildScreen(World& world) {
    GameObject* canvasObject = world.CreateGameObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;

    RectTransform* view = Widget(world, "View", canvasObject, {1000, 1700});
    view->gameObject().AddComponent<Image>()->cornerRadius = 24;
    view->gameObject().AddComponent<RectMask2D>();
    RectTransform* content = Widget(world, "Content", &view->gameObject(), {0, 0});
    content->SetAnchors({0, 1}, {1, 1});
    content->pivot = {0.5f, 1};
    auto* grid = content->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {220, 220};
    grid->spacing = {25, 25};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 4;
    content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;

    for (int i = 0; i < 60; ++i) {
        RectTransform* cell = Widget(world, "Cell", &content->gameObject(), {220, 220});
        auto* image = cell->gameObject().AddComponent<Image>();
        image->color = Color::FromBytes(0x43, 0xA0, 0x47);
        image->cornerRadius = 20;
        cell->gameObject().AddComponent<Button>();
        RectTransform* label = Widget(world, "Label", &cell->gameObject(), {0, 0});
        label->Stretch();
        auto* text = label->gameObject().AddComponent<Text>();
        text->text = "Level " + std::to_string(i + 1);
        text->alignment = TextAlign::MiddleCenter;
        text->raycastTarget = false;
    }
}

void BM_WidgetFrame(benchmark::State& state) {
    World world;
    BuildScreen(world);
    world.input().QueueTouch(0, TouchPhase::Began, {270, 480});
    world.RunFrames(2);

    double seconds = 0.0;
    int frame = 0;
    for (auto _ : state) {
        // Up and down the view, so the content keeps moving and value-changed keeps firing.
        float y = 480.0f + 200.0f * static_cast<float>((frame / 60) % 2 == 0 ? frame % 60 : 60 - frame % 60) / 60.0f;
        world.input().QueueTouch(0, TouchPhase::Moved, {270, y});
        ++frame;
        auto start = std::chrono::steady_clock::now();
        world.RunFrames(1);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(FrameDrawList(world).commands().size());
    }
    state.counters["frame_share"] = benchmark::Counter(seconds * 60.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WidgetFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
