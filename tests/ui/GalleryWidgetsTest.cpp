// The widgets page of the Gallery scene, driven by touches as a player would.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/EngineComponents.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

class GalleryWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The size is set before the scene loads, so its first frame already lays out at 540 x
        // 960.
        Screen::SetSize(540, 960);
        RegisterEngineComponents();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a scene
        // that did not load.
        ASSERT_TRUE(world.scenes().LoadScene("Gallery"));
        world.RunFrames(1);
    }
    // Returns the centre of the named widget in screen pixels, as it stands at the time of the
    // call. A missing object or RectTransform is recorded with ADD_FAILURE, since ASSERT macros
    // need a void function; the test then goes on with a default point.
    Vec2 CentreOf(const std::string& name) {
        GameObject* o = world.Find(name);
        auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
        if (!rt) {
            ADD_FAILURE() << "no widget " << name;
            return {};
        }
        ScreenRect r = rt->screenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // Each phase gets its own frame, and the constant finger id 0 ties the phases into one
    // gesture.
    void Touch(TouchPhase phase, Vec2 at) {
        world.input().QueueTouch(0, phase, at);
        world.RunFrames(1);
    }
    void Tap(Vec2 at) {
        Touch(TouchPhase::Began, at);
        Touch(TouchPhase::Ended, at);
    }
    World world;
};

}  // namespace

TEST_F(GalleryWidgetsTest, TheWidgetsTabOpensAPageThatAnswersTouches) {
    LogCapture log;
    EXPECT_EQ(world.Find("Widgets page"), nullptr);  // hidden until its tab is chosen
    Tap(CentreOf("Widgets tab"));
    ASSERT_NE(world.Find("Widgets page"), nullptr);

    auto* toggle = world.Find("Toggle")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn);
    Tap(CentreOf("Toggle box"));
    EXPECT_FALSE(toggle->isOn);

    auto* slider = world.Find("Slider")->GetComponent<Slider>();
    // The handle area serves as the track, so a quarter of its width stands for the value 0.25.
    ScreenRect track = world.Find("Handle Area")->GetComponent<RectTransform>()->screenRect();
    Touch(TouchPhase::Began, CentreOf("Handle"));
    Touch(TouchPhase::Moved, {track.x + track.width * 0.25f, track.y});
    Touch(TouchPhase::Ended, {track.x + track.width * 0.25f, track.y});
    EXPECT_NEAR(slider->value, 0.25f, 0.01f);

    auto* scroll = world.Find("Scroll view")->GetComponent<ScrollRect>();
    int changes = 0;
    scroll->onValueChanged.AddListener([&](Vec2) { ++changes; });
    Vec2 from = CentreOf("Scroll view");
    Touch(TouchPhase::Began, from);
    for (int i = 1; i <= 5; ++i) Touch(TouchPhase::Moved, from + Vec2{0, 20.0f * static_cast<float>(i)});
    // The finger travels 100 pixels, but anchoredPosition is in canvas units, so only a lower
    // bound is checked.
    EXPECT_GT(scroll->content->anchoredPosition.y, 100.0f);
    EXPECT_GT(changes, 0);
    Touch(TouchPhase::Ended, from + Vec2{0, 100});

    Tap(CentreOf("Shapes tab"));
    EXPECT_EQ(world.Find("Widgets page"), nullptr);
    // Turns every captured log line into a failure; the scene must get through all this without
    // logging.
    for (const auto& line : log.Lines()) ADD_FAILURE() << line;
}
