/*
 * Queues touch, mouse and back events on a World's input, runs frames, and checks the state that
 * game code would read in each of them. A queued event has no effect until the next RunFrames, so
 * the tests queue, step and then assert. The same events can also be recorded per frame, written
 * as JSON, parsed back and played into a fresh world, and malformed scripts have to fail with a
 * usable message. The camera tests at the end cover the conversion between screen and world points
 * and the choice of the main camera.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

using engine::InputEvent;
using engine::InputScript;
using engine::TouchPhase;
using engine::Vec2;
using engine::World;

TEST(InputTest, TouchesGoThroughTheirPhasesFrameByFrame) {
    World world;
    auto& input = world.input();
    // The finger id is deliberately not 0: GetTouch takes an index into the current touches, while
    // fingerId identifies the finger across frames.
    input.QueueTouch(3, TouchPhase::Began, {10, 20});
    world.RunFrames(1);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

    // Nothing is queued for this frame, so the Stationary phase has to come from the input itself.
    world.RunFrames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary) << "a held finger that did not move";

    // Both events land in one frame. The finger already down keeps index 0 and the new one is
    // appended; the delta is measured from the previous position, (15, 20) - (10, 20) = (5, 0).
    input.QueueTouch(3, TouchPhase::Moved, {15, 20});
    input.QueueTouch(4, TouchPhase::Began, {100, 100});
    world.RunFrames(1);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(5, 0));
    EXPECT_EQ(input.GetTouch(1).fingerId, 4);

    // An ended touch stays listed for the one frame that reports Ended. It is dropped in the next,
    // and finger 4 then moves down from index 1 to index 0.
    input.QueueTouch(3, TouchPhase::Ended, {15, 20});
    world.RunFrames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    world.RunFrames(1);
    ASSERT_EQ(input.touchCount(), 1) << "a lifted finger is gone the frame after";
    EXPECT_EQ(input.GetTouch(0).fingerId, 4);
}

TEST(InputTest, WithoutMultiTouchASecondFingerIsIgnored) {
    World world;
    auto& input = world.input();
    input.SetMultiTouchEnabled(false);
    input.QueueTouch(1, TouchPhase::Began, {10, 10});
    // Both fingers begin in the same frame, so the order in the queue decides: the first one down
    // is kept.
    input.QueueTouch(2, TouchPhase::Began, {50, 50});
    world.RunFrames(1);
    // The end of a finger that was ignored must not remove the tracked one, or the count below
    // would be 0.
    input.QueueTouch(2, TouchPhase::Ended, {50, 50});
    world.RunFrames(1);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    input.QueueTouch(1, TouchPhase::Ended, {10, 10});
    world.RunFrames(1);
    // Finger 1 ended in the previous frame and is dropped in this one, so finger 2 is alone and
    // the count is 1 rather than 2.
    input.QueueTouch(2, TouchPhase::Began, {50, 50});
    world.RunFrames(1);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 2) << "alone on the screen, any finger counts";
}

// Separates one-frame signals from held state: GetMouseButtonDown and backPressed clear after a
// frame, while GetMouseButton stays true until the release is processed.
TEST(InputTest, MouseAndBackKeyLastOneFrame) {
    World world;
    auto& input = world.input();
    input.QueueMouseDown({5, 5});
    input.QueueBack();
    world.RunFrames(1);
    EXPECT_TRUE(input.GetMouseButtonDown());
    EXPECT_TRUE(input.GetMouseButton());
    EXPECT_TRUE(input.backPressed());
    world.RunFrames(1);
    EXPECT_FALSE(input.GetMouseButtonDown());
    EXPECT_TRUE(input.GetMouseButton());
    EXPECT_FALSE(input.backPressed());
    // A release carries its own position, which becomes the mouse position even though no move was
    // queued.
    input.QueueMouseUp({6, 6});
    world.RunFrames(1);
    EXPECT_TRUE(input.GetMouseButtonUp());
    EXPECT_FALSE(input.GetMouseButton());
    EXPECT_EQ(input.mousePosition(), Vec2(6, 6));
}

TEST(InputTest, RecordedInputReplaysToTheSameFrames) {
    InputScript recorded;
    {
        World world;
        // The recorder is attached before the first frame, so its frame numbers count from the
        // start of the world. Declared after the world, it is also destroyed before it.
        engine::InputRecorder recorder(world);
        world.RunFrames(2);
        // Two frames have already run, so this touch belongs to frame 3. The end and the back key
        // queued next belong to frame 4, and frame 5 has no events.
        world.input().QueueTouch(0, TouchPhase::Began, {1, 2});
        world.RunFrames(1);
        world.input().QueueTouch(0, TouchPhase::Ended, {3, 4});
        world.input().QueueBack();
        world.RunFrames(2);
        // The script is copied to the outer variable because the recorder goes away with this
        // scope.
        recorded = recorder.script();
    }
    std::string error;
    auto reread = InputScript::Parse(recorded.ToJson(), error);
    ASSERT_TRUE(reread) << error;
    // Only frames with events are kept: five frames ran, but the script holds just 3 and 4.
    ASSERT_EQ(reread->frames().size(), 2u);
    EXPECT_EQ(reread->frames().begin()->first, 3u);

    World world;
    // The script is handed over before any frame runs, so that the new world's frame count lines
    // up with the recorded numbers. After three frames the touch has just begun.
    reread->PlayInto(world);
    world.RunFrames(3);
    ASSERT_EQ(world.input().touchCount(), 1);
    EXPECT_EQ(world.input().GetTouch(0).position, Vec2(1, 2));
    // Frame 4 delivers both the lifted finger and the back key, as they were recorded together.
    world.RunFrames(1);
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(world.input().backPressed());
}

TEST(InputTest, FilteredEventsAreTakenFromTheGameButStayRecorded) {
    World world;
    engine::Input& in = world.input();
    // Returning true takes the event away from the game; here that is the back key alone, so the
    // mouse press still gets through.
    in.SetEventFilter([](const InputEvent& e) { return e.kind == InputEvent::Kind::Back; });
    in.QueueBack();
    in.QueueMouseDown({4, 5});
    world.RunFrames(1);
    EXPECT_FALSE(in.backPressed());
    EXPECT_TRUE(in.GetMouseButtonDown());
    EXPECT_EQ(in.frameEvents().size(), 2u) << "a recording keeps what the filter took";

    // An empty filter restores normal delivery.
    in.SetEventFilter({});
    in.QueueBack();
    world.RunFrames(1);
    EXPECT_TRUE(in.backPressed());
}

TEST(InputTest, BadScriptsAreRefusedWithAReason) {
    // `reason` is a fragment the error message must contain, not the whole message.
    struct Case {
        const char* text;
        const char* reason;
    };
    // The large numbers test ranges, not syntax. A finger of 4294967296 is 2^32, which would
    // become 0 if cut to 32 bits, and 1e39 is beyond the largest float, about 3.4e38.
    const Case cases[] = {
        {"[1, 2]", "not an input script"},
        {R"({"frames": [{"frame": -1, "events": []}]})", "\"frame\" number"},
        {R"({"frames": [{"frame": 1, "events": [{"type": "jump"}]}]})", "unknown event type \"jump\""},
        {R"({"frames": [{"frame": 1, "events": [{"type": "touch", "x": 1, "y": 1}]}]})", "finger"},
        {R"({"frames": [{"frame": 1, "events": [{"type": "mouse_down"}]}]})", "\"x\" and \"y\""},
        // Fields of the wrong type or beyond their type's range are refused like any other fault.
        {R"({"frames": [{"frame": 1, "events": [{"type": "touch", "finger": 0, "phase": 3, "x": 1, "y": 1}]}]})", "\"phase\""},
        {R"({"frames": [{"frame": 1, "events": [{"type": "touch", "finger": "0", "phase": "began", "x": 1, "y": 1}]}]})", "finger"},
        {R"({"frames": [{"frame": 1, "events": [{"type": "touch", "finger": 1e10, "phase": "began", "x": 1, "y": 1}]}]})", "finger"},
        {R"({"frames": [{"frame": 1, "events": [{"type": "touch", "finger": 4294967296, "phase": "began", "x": 1, "y": 1}]}]})", "finger"},
        {R"({"frames": [{"frame": 1, "events": [{"type": 7}]}]})", "\"type\""},
        {R"({"frames": [{"frame": 1, "events": [{"type": "mouse_up", "x": "1", "y": 1}]}]})", "\"x\" and \"y\""},
        {R"({"frames": [{"frame": 1, "events": [{"type": "mouse_up", "x": 1e39, "y": 1}]}]})", "\"x\" and \"y\""},
        {R"({"frames": [{"frame": "1", "events": []}]})", "\"frame\" number"},
        {R"({"frames": [{"frame": 1.5, "events": []}]})", "\"frame\" number"},
        {R"({"frames": [{"frame": 1, "events": {}}]})", "\"events\" list"},
        {R"({"frames": {"frame": 1}})", "not an input script"},
    };
    for (const auto& c : cases) {
        // A new string for each case, so a message left by an earlier one cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/input.json", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(CameraTest, ScreenAndWorldPointsRoundTrip) {
    World world;
    // The size is set by a static call rather than on the world, so the test chooses its own: 540
    // by 960 puts the centre at (270, 480).
    engine::Screen::SetSize(540, 960);
    auto* camera = world.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 8;
    camera->transform().SetPosition({1, 2, -10});
    EXPECT_EQ(engine::Camera::main(), camera);

    engine::Vec3 centre = camera->ScreenToWorldPoint({270, 480, 0});
    EXPECT_NEAR(centre.x, 1, 1e-5);
    EXPECT_NEAR(centre.y, 2, 1e-5);
    // 480 pixels of half height cover 8 units, or 60 pixels per unit. The top edge is therefore at
    // 2 + 8 = 10, with screen y growing upwards.
    engine::Vec3 top = camera->ScreenToWorldPoint({270, 960, 0});
    EXPECT_NEAR(top.y, 10, 1e-5) << "half the height is the orthographic size";
    // World y -1 is 3 units below the camera, so it lands at screen y 480 - 3 * 60 = 300 before
    // being converted back.
    engine::Vec3 back = camera->WorldToScreenPoint({3, -1, 0});
    engine::Vec3 again = camera->ScreenToWorldPoint(back);
    EXPECT_NEAR(again.x, 3, 1e-4);
    EXPECT_NEAR(again.y, -1, 1e-4);
}

// The result of Camera::main must follow each change at once, even between frames, so the checks
// come directly after the calls.
TEST(CameraTest, TheMainCameraFollowsCamerasComingAndGoing) {
    World world;
    auto* first = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), first) << "without a tag, the first enabled camera";
    world.RunFrames(1);
    engine::GameObject* tagged = world.CreateGameObject("Main Camera");
    tagged->tag = "MainCamera";
    auto* main = tagged->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), main) << "a camera added later was not seen";
    tagged->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), first);
    // Made active again first, so that the next check shows the effect of Destroy and not of the
    // earlier deactivation.
    tagged->SetActive(true);
    world.Destroy(tagged);
    EXPECT_EQ(engine::Camera::main(), first) << "a camera being destroyed is still the main one";
    world.RunFrames(1);
    EXPECT_EQ(engine::Camera::main(), first);
    world.Destroy(first);
    // The last camera is gone after this frame, and main() then returns null, which callers have
    // to expect.
    world.RunFrames(1);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
