#pragma once
// A world with one overlay canvas the size of the screen (no scaling, so widget units are
// pixels), helpers to make widgets and to touch the screen frame by frame.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/FrameDrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UiFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        engine::Screen::SetSize(kWidth, kHeight);
        canvasObject = world.CreateGameObject("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
    }
    void TearDown() override { engine::Screen::SetSize(kWidth, kHeight); }

    // A widget of `size` whose centre sits `centre` pixels from the parent's centre.
    engine::RectTransform* Widget(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                                  engine::Vec2 centre = {}) {
        engine::GameObject* o = world.CreateGameObject(name, parent ? parent : canvasObject);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = centre;
        return rt;
    }
    engine::Image* ImageWidget(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                               engine::Vec2 centre = {}) {
        return Widget(name, parent, size, centre)->gameObject().AddComponent<engine::Image>();
    }
    // The screen point of a canvas position given from the screen's centre.
    static engine::Vec2 Screen(engine::Vec2 fromCentre) { return {kWidth * 0.5f + fromCentre.x, kHeight * 0.5f + fromCentre.y}; }

    void Frame() { world.RunFrames(1); }
    void Tap(engine::Vec2 at) {
        world.input().QueueTouch(0, engine::TouchPhase::Began, at);
        Frame();
        world.input().QueueTouch(0, engine::TouchPhase::Ended, at);
        Frame();
    }
    // Presses at `from`, moves to `to` in `steps` frames, and lifts there unless `hold`.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps, bool hold = false) {
        world.input().QueueTouch(0, engine::TouchPhase::Began, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            world.input().QueueTouch(0, engine::TouchPhase::Moved, engine::Vec2::Lerp(from, to, float(i) / float(steps)));
            Frame();
        }
        if (!hold) {
            world.input().QueueTouch(0, engine::TouchPhase::Ended, to);
            Frame();
        }
    }
    const engine::DrawList& Drawn() { return engine::FrameDrawList(world); }

    engine::World world;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};
