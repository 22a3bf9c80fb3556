// Cost of one busy frame headless (540 × 960, software renderer): 200 sprites, 50 lines and 60
// widgets (a rounded panel with an icon and a label each), updated and painted. "frame_share" is the time
// of a frame as a share of the 1/60 s a frame may take; "cpu_share" counts only the time the frame had
// the processor, which is the same on an idle machine and steadier on a busy one.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/Texture2D.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

const char* const kShapes[] = {"circle", "box", "roundedBox", "capsule"};

void AddSprites(World& world, const std::string& image) {
    for (int i = 0; i < 200; ++i) {
        auto* object = world.CreateGameObject("Sprite");
        object->transform().SetPosition({-2.5f + 0.25f * static_cast<float>(i % 21), -4.5f + 0.45f * static_cast<float>(i / 21), 0});
        object->transform().SetRotation(static_cast<float>(i * 17 % 90));
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->sprite = i % 5 == 4 ? image : kShapes[i % 4];
        sprite->size = {0.4f, 0.3f};
        sprite->SetColor(Color::FromBytes(static_cast<uint8_t>(40 + i), 0x88, 0xE5, i % 3 == 0 ? 128 : 255));
        if (i % 7 == 0) sprite->outlineWidth = 0.03f;
        sprite->sortingOrder = i % 4;
    }
}

void AddLines(World& world) {
    for (int i = 0; i < 50; ++i) {
        auto* line = world.CreateGameObject("Line")->AddComponent<LineRenderer>();
        line->SetPositionCount(20);
        for (int p = 0; p < 20; ++p) {
            float x = -2.6f + 0.27f * static_cast<float>(p);
            line->SetPosition(p, {x, -4.8f + 0.19f * static_cast<float>(i) + 0.1f * std::sin(static_cast<float>(p + i)), 0});
        }
        line->SetWidth(0.08f);
    }
}

// 60 widgets on an overlay canvas: a rounded panel with an icon and a label in it.
void AddWidgets(World& world, const std::string& icon) {
    auto* canvasObject = world.CreateGameObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto widget = [&](const std::string& name, GameObject* parent, Vec2 size, Vec2 centre) {
        auto* o = world.CreateGameObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = centre;
        return o;
    };
    for (int i = 0; i < 60; ++i) {
        Vec2 centre{-220.0f + 88.0f * static_cast<float>(i % 6), -400.0f + 90.0f * static_cast<float>(i / 6)};
        GameObject* panel = widget("Panel", canvasObject, {80, 70}, centre);
        auto* back = panel->AddComponent<Image>();
        back->color = Color::FromBytes(0xFF, 0xFD, 0xF7, 230);
        back->cornerRadius = 12;
        widget("Icon", panel, {30, 30}, {0, 10})->AddComponent<Image>()->sprite = icon;
        auto* label = widget("Label", panel, {80, 24}, {0, -20})->AddComponent<Text>();
        label->text = "Level " + std::to_string(i + 1);
        label->fontSize = 18;
        label->alignment = TextAlign::MiddleCenter;
    }
}

void BM_BusyFrameHeadless(benchmark::State& state) {
    auto display = Display::Open({.headless = true, .width = 540, .height = 960, .paintEveryFrame = true});
    if (!display) {
        state.SkipWithError("no off-screen display");
        return;
    }
    World world;
    display->Attach(world);
    auto* camera = world.CreateGameObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    auto icon = Texture2D::Create(64, 64);
    icon->Fill({0xFF, 0xC1, 0x07, 255});
    AddSprites(world, icon->key());
    AddLines(world);
    AddWidgets(world, icon->key());
    world.RunFrames(2);  // textures and text lines uploaded

    auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
    };
    double seconds = 0.0;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        double cpuStart = cpuNow();
        world.RunFrames(1);
        cpuSeconds += cpuNow() - cpuStart;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(display->worldList().commands().size());
    }
    // Average frame time divided by 1/60 s: 0.25 means a quarter of the frame budget.
    state.counters["frame_share"] = benchmark::Counter(seconds * 60.0, benchmark::Counter::kAvgIterations);
    state.counters["cpu_share"] = benchmark::Counter(cpuSeconds * 60.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusyFrameHeadless)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunHeadless(argc, argv); }
