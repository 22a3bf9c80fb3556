// Animator triggers playing small JSON clips, and particle bursts.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "RenderFixture.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"

using namespace engine;
using namespace render_test;

namespace {

// One object at a known rest pose with three clips: position (1, 1), scale 1, red at alpha 0.8.
// None of the tests compares with an untouched default alone, so a clip that overwrote the pose
// instead of building on it would be noticed.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets.root() / "Animations");
        // Keys are [time, value] pairs. Position and rotation are added to the rest pose, scale
        // and alpha multiply it.
        Write("Grow", R"({"name": "Grow", "duration": 1.0,
            "scale": [[0, [1, 1]], [1, [3, 2]]], "position": [[0, [0, 0]], [1, [2, 0]]],
            "rotation": [[0, 0], [1, 90]], "alpha": [[0, 1], [1, 0]]})");
        Write("Blink", R"({"name": "Blink", "duration": 0.5, "deactivateAtEnd": true, "alpha": [[0, 1], [0.5, 0]]})");
        Write("Spin", R"({"name": "Spin", "duration": 1.0, "loop": true, "rotation": [[0, 0], [1, 360]]})");
        object = world.CreateGameObject("Goal");
        object->transform().SetLocalPosition({1, 1, 0});
        sprite = object->AddComponent<SpriteRenderer>();
        sprite->sprite = "box";
        sprite->SetColor(kRed.WithAlpha(0.8f));
        animator = object->AddComponent<Animator>();
        // The file paths carry the test's tag, but triggers and currentClip() use the plain name,
        // such as "Grow", that stands inside the JSON.
        animator->clips = {"Animations/Grow-" + tag, "Animations/Blink-" + tag, "Animations/Spin-" + tag};
        // One frame passes before a test begins, so the animator is already running when the first
        // trigger is set.
        world.RunFrames(1);
    }
    // Clip files are cached by path: each test names its own.
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(assets.root() / "Animations" / (name + "-" + tag + ".json")) << json;
    }
    // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame instead of
    // cutting off: 0.6 s is 36 frames even if the product lands just below.
    void Seconds(double s) { world.RunFrames(static_cast<int>(s * 60.0 + 0.5)); }

    std::string tag = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Declared before the world, so the world is destroyed first and the clip files outlast it.
    TempAssets assets;
    World world;
    GameObject* object = nullptr;
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, TriggerPlaysTheClipFromTheNextUpdateRelativeToThePose) {
    animator->SetTrigger("Grow");
    EXPECT_FALSE(animator->isPlaying());
    world.RunFrames(1);
    EXPECT_EQ(animator->currentClip(), "Grow");
    // The frame that takes the trigger is time 0, so 30 more frames reach 0.5 s: x = 1 + 2 * 0.5 =
    // 2, scale 2, 45 degrees, alpha 0.8 * 0.5 = 0.4. One frame moves x by 0.033, more than the
    // tolerance, so starting a frame early or late fails.
    Seconds(0.5);
    Transform& t = object->transform();
    EXPECT_NEAR(t.localPosition().x, 2.0f, 0.03f);
    EXPECT_NEAR(t.localScale().x, 2.0f, 0.03f);
    EXPECT_NEAR(t.localRotation(), 45.0f, 1.0f);
    EXPECT_NEAR(sprite->color().a, 0.4f, 0.01f);
    Seconds(0.6);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_NEAR(t.localPosition().x, 3.0f, 1e-4f);  // ends on the last key
    EXPECT_NEAR(t.localScale().y, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, ANewTriggerCutsInFromTheRestPoseAndResetCancels) {
    animator->SetTrigger("Grow");
    Seconds(0.5);
    animator->SetTrigger("Spin");
    world.RunFrames(1);
    EXPECT_EQ(animator->currentClip(), "Spin");
    // Spin has no position, scale or alpha track. Those values were about halfway through Grow, so
    // they match the rest pose only if the switch puts it back first.
    EXPECT_NEAR(object->transform().localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(object->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(sprite->color().a, 0.8f, 1e-4f);
    // After 2.25 turns the angle is a quarter of 360, or 90. A frame is 6 degrees here, and the
    // tolerance of 8 allows for one.
    Seconds(2.25);
    EXPECT_TRUE(animator->isPlaying());  // loops
    EXPECT_NEAR(object->transform().localRotation(), 90.0f, 8.0f);

    animator->SetTrigger("Grow");
    // A trigger waits for the next update, so resetting it in the same frame leaves nothing to
    // start and Spin goes on.
    animator->ResetTrigger("Grow");
    world.RunFrames(1);
    EXPECT_EQ(animator->currentClip(), "Spin");
}

TEST_F(AnimatorTest, ClipCanDeactivateItsObjectAtTheEnd) {
    animator->SetTrigger("Blink");
    Seconds(0.6);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(AnimatorTest, ScaledClipsHoldWhileTimeStandsStillUnscaledOnesRun) {
    Time::SetTimeScale(0.0f);
    animator->SetTrigger("Grow");
    // The trigger is still taken at time scale 0, but the clip stays at its first key, so x is the
    // rest value of 1.
    Seconds(0.5);
    EXPECT_NEAR(object->transform().localPosition().x, 1.0f, 1e-4f);
    // Switching the clock in mid-clip continues from the held time: 30 unscaled frames bring x to
    // 2.
    animator->useUnscaledTime = true;
    Seconds(0.5);
    EXPECT_NEAR(object->transform().localPosition().x, 2.0f, 0.03f);
    // The time scale is shared by the whole process and must be put back for the tests that
    // follow.
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, UnknownTriggersAreIgnoredAndReportedOnce) {
    LogCapture log;
    animator->SetTrigger("Dance");
    world.RunFrames(1);
    animator->SetTrigger("Dance");
    world.RunFrames(1);
    EXPECT_FALSE(animator->isPlaying());
    int reports = 0;
    for (const auto& line : log.Lines()) reports += line.find("'Dance'") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST(AnimationClipTest, MalformedClipsAreRefusedWithAReason) {
    // In order: not an object, no name, zero duration, duration as text, name as a number, a scale
    // key without its pair, keys going back in time, and a track that is an object instead of a
    // list.
    const char* cases[] = {
        R"([1, 2])",
        R"({"duration": 1})",
        R"({"name": "A", "duration": 0})",
        R"({"name": "A", "duration": "long"})",
        R"({"name": 5, "duration": 1})",
        R"({"name": "A", "duration": 1, "scale": [[0, 1]]})",
        R"({"name": "A", "duration": 1, "rotation": [[0.5, 1], [0.2, 2]]})",
        R"({"name": "A", "duration": 1, "alpha": {"0": 1}})",
    };
    for (const char* text : cases) {
        // A fresh string for each case, so a reason left by the case before cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(AnimationClip::Parse(nlohmann::json::parse(text), error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(AnimationClipTest, SamplesHoldOutsideTheKeysAndInterpolateBetween) {
    std::string error;
    auto clip = AnimationClip::Parse(nlohmann::json::parse(R"({"name": "A", "duration": 2,
        "rotation": [[0.5, 10], [1.5, 30]]})"), error);
    ASSERT_TRUE(clip) << error;
    // At 1.0 the time is halfway between the keys at 0.5 and 1.5, giving 10 + 0.5 * 20 = 20.
    // Before the first key the value is 10, after the last it is 30.
    const float cases[][2] = {{0.0f, 10.0f}, {0.5f, 10.0f}, {1.0f, 20.0f}, {1.5f, 30.0f}, {2.0f, 30.0f}};
    for (const auto& c : cases) EXPECT_NEAR(clip->Sample(c[0]).rotation, c[1], 1e-4f) << c[0];
    EXPECT_EQ(clip->Sample(1.0f).scale, (Vec2{1, 1}));  // no track: the rest value
}

TEST(ParticleBurstTest, BurstsLiveTheirLifetimeAndRepeat) {
    World world;
    auto* object = world.CreateGameObject("Sparks");
    // The object is inactive while the fields are set, because activating it starts the burst with
    // whatever they hold then.
    object->SetActive(false);
    auto* burst = object->AddComponent<ParticleBurst>();
    burst->count = 10;
    burst->lifetime = 0.5f;
    EXPECT_FALSE(burst->isPlaying());
    object->SetActive(true);  // plays on awake
    EXPECT_EQ(burst->particleCount(), 10);
    // 20 frames are 0.33 s, inside the 0.5 s lifetime; 12 more make 0.53 s, past it.
    world.RunFrames(20);
    EXPECT_EQ(burst->particleCount(), 10);
    world.RunFrames(12);
    EXPECT_FALSE(burst->isPlaying());

    burst->repeatEvery = 0.25f;
    burst->Play();
    // 16 frames are 0.27 s: the repeat at 0.25 s has fired while the first ten particles are still
    // alive, hence 20.
    world.RunFrames(16);  // a second burst joins the first
    EXPECT_EQ(burst->particleCount(), 20);
    burst->Stop();
    EXPECT_EQ(burst->particleCount(), 0);
}
