// Cost of drawing one busy frame headless (540 × 960, software renderer): 200 sprites, 50 lines,
// 60 widget stand-ins (a rounded panel, an icon and a label each). "frame_share" is the time of a
// frame as a share of the 1/60 s a frame may take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/Texture2D.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tessellator.h"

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

// What a widget layer adds each frame: a panel, an icon and a label per widget.
void AddWidgets(DrawList& list, const std::string& icon) {
    for (int i = 0; i < 60; ++i) {
        float x = 10.0f + 88.0f * static_cast<float>(i % 6);
        float y = 20.0f + 90.0f * static_cast<float>(i / 6);
        DrawCommand panel;
        panel.sortingLayer = 10;
        panel.color = Color::FromBytes(0xFF, 0xFD, 0xF7, 230);
        std::vector<Vec2> outline = Tessellator::RoundedBox({80, 70}, 12, 4);
        for (Vec2& p : outline) p += Vec2{x + 40, y + 35};
        Tessellator::FillConvex(outline, panel.vertices);
        list.Add(std::move(panel));

        DrawCommand picture;
        picture.kind = DrawCommand::Kind::Image;
        picture.sortingLayer = 10;
        picture.order = 1;
        picture.texture = icon;
        picture.quad[0] = {x + 25, y + 30};
        picture.quad[1] = {x + 55, y + 30};
        picture.quad[2] = {x + 55, y + 60};
        picture.quad[3] = {x + 25, y + 60};
        list.Add(std::move(picture));

        DrawCommand label;
        label.kind = DrawCommand::Kind::Text;
        label.sortingLayer = 10;
        label.order = 2;
        label.text = "Level " + std::to_string(i + 1);
        label.fontSize = 18;
        label.color = Color::FromBytes(0x2B, 0x2B, 0x2B);
        label.rect = {x, y + 4, 80, 24};
        list.Add(std::move(label));
    }
}

void BM_BusyFrameHeadless(benchmark::State& state) {
    auto display = Display::Open({.headless = true, .width = 540, .height = 960});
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
    world.AddFrameHook(FramePhase::Render, [&] { AddWidgets(FrameDrawList(world), icon->key()); });
    world.RunFrames(2);  // textures and text lines uploaded

    double seconds = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.RunFrames(1);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(display->worldList().commands().size());
    }
    // Average frame time divided by 1/60 s: 0.25 means a quarter of the frame budget.
    state.counters["frame_share"] = benchmark::Counter(seconds * 60.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusyFrameHeadless)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
