/*
 * Puts presentation components into a live world and checks the state they leave behind: border
 * sprites fitted to a net, a line drawn for a distance joint, a camera fitted to the screen's
 * width, rotation and scale driven by real time, and effects removed once out of view. The tests
 * build their objects by hand, advance the world with the fixture's Frames or Seconds where time
 * must pass, and read transforms and renderers back. Screen size is static state shared by the
 * whole process, so the tests that change it put the default back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/DistanceJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Image.h"
#include "game/gameplay/mechanisms/AutoDestroy.h"
#include "game/gameplay/mechanisms/Blink.h"
#include "game/gameplay/mechanisms/DrawDistanceLine.h"
#include "game/gameplay/mechanisms/Net.h"
#include "game/gameplay/mechanisms/ResizeCamera.h"
#include "game/gameplay/mechanisms/RotateAnimation.h"
#include "mechanisms/MechanismFixture.h"

namespace tamblin::mechanisms_test {
namespace {

class PresentationTest : public MechanismTest {};

// The net is centred on (1, 1) and measures 3 by 2, so its top edge lies at y = 1 + 2/2 = 2 and
// its left edge at x = 1 - 3/2 = -0.5. Four different widths show that a border keeps its own
// thickness and takes just its length from the net.
TEST_F(PresentationTest, ANetFitsItsFourBordersToItsSides) {
    engine::GameObject* o = world.CreateGameObject("Net");
    o->transform().SetPosition({1.0f, 1.0f});
    o->tag = "Net";
    auto* mesh = o->AddComponent<engine::SpriteRenderer>();
    mesh->sprite = "box";
    mesh->size = {3.0f, 2.0f};
    auto* net = o->AddComponent<Net>();
    struct Side {
        // Points at the net's own reference, so that one loop can fill it in and a later loop can
        // read it back.
        engine::Ref<engine::SpriteRenderer>* field;
        float width;
        Vec2 at;
        float length;
    };
    const Side sides[] = {{&net->topRenderer, 0.1f, {1.0f, 2.0f}, 3.0f},
                          {&net->bottomRenderer, 0.12f, {1.0f, 0.0f}, 3.0f},
                          {&net->leftRenderer, 0.14f, {-0.5f, 1.0f}, 2.0f},
                          {&net->rightRenderer, 0.16f, {2.5f, 1.0f}, 2.0f}};
    for (const Side& s : sides) {
        engine::SpriteRenderer* border = SpriteChild(o, "Border", {s.width, 0.5f});
        // Borders start hidden and 0.5 long, so the checks after the frame prove that the net both
        // switched them on and stretched them.
        border->gameObject().SetActive(false);
        *s.field = border;
    }
    Frames(1);
    for (const Side& s : sides) {
        engine::SpriteRenderer* border = s.field->get();
        EXPECT_TRUE(border->gameObject().activeSelf());
        // Size is thickness by length for the horizontal borders as well: the top one is expected
        // as 0.1 by 3, not 3 by 0.1.
        EXPECT_EQ(border->size, (Vec2{s.width, s.length}));
        EXPECT_EQ(border->transform().position(), (Vec3{s.at.x, s.at.y, 0.0f}));
    }
}

class RopeTest : public MechanismTest {
protected:
    // Hangs a box from a static pin at (0, 3). The joint holds the box 0.25 above its centre, so
    // the rope first runs from the pin to (1.5, 1.25), off to one side, and gravity makes it
    // swing.
    RopeTest() {
        engine::GameObject* pin = world.CreateGameObject("Pin");
        pin->transform().SetPosition({0.0f, 3.0f});
        pin->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
        joint = pin->AddComponent<engine::DistanceJoint2D>();
        rope = pin->AddComponent<DrawDistanceLine>();
        engine::GameObject* weight = Box({1.5f, 1.0f}, {0.5f, 0.5f});
        weight->name = "Weight";
        body = weight->AddComponent<engine::Rigidbody2D>();
        joint->SetConnectedBody(body);
        joint->SetConnectedAnchor({0.0f, 0.25f});
    }
    // Borrowed pointers to components of objects in the world. After a test destroys one of those
    // objects, the matching pointer must not be used again.
    engine::DistanceJoint2D* joint = nullptr;
    DrawDistanceLine* rope = nullptr;
    engine::Rigidbody2D* body = nullptr;
};

TEST_F(RopeTest, TheRopeRunsFromTheObjectToTheHeldPointAndFollowsTheSwing) {
    Frames(1);
    engine::GameObject* line = world.Find("Line");
    ASSERT_NE(line, nullptr);
    auto* renderer = line->GetComponent<engine::LineRenderer>();
    // The object found by name has to carry the very renderer the component refers to, or the
    // checks below would look at some other line.
    ASSERT_EQ(renderer, rope->lineRenderer.get());
    EXPECT_TRUE(renderer->useWorldSpace);
    EXPECT_EQ(renderer->startWidth, 0.05f);
    EXPECT_EQ(renderer->endWidth, 0.05f);
    EXPECT_EQ(renderer->startColor, engine::Color::Black());
    EXPECT_EQ(renderer->endColor, engine::Color::Black());

    Seconds(0.5);  // the weight swings down
    ASSERT_EQ(renderer->positionCount(), 2);
    EXPECT_EQ(renderer->GetPosition(0), (Vec3{0.0f, 3.0f, 0.0f}));
    // The expected end adds the anchor offset to the weight's present position without turning it.
    EXPECT_EQ(renderer->GetPosition(1), (body->transform().position() + Vec3{0.0f, 0.25f, 0.0f}));
    // The weight began at x = 1.5. Without this check, a line drawn once and then left alone could
    // pass if the weight had not moved.
    EXPECT_LT(body->transform().position().x, 1.4f);
    EXPECT_EQ(world.FindObjectsOfType<engine::LineRenderer>().size(), 1u) << "made once";

    engine::Destroy(&rope->gameObject());
    // The lookup comes after a frame, so that the destruction and the clean-up that follows from
    // it have been carried out.
    Frames(1);
    EXPECT_EQ(world.Find("Line"), nullptr) << "the rope goes with its joint";
}

TEST_F(RopeTest, NoRopeWithoutAConnectedBodyOrForAJointOfNoLength) {
    // Automatic distance is switched off first so that the length set by hand stands, instead of
    // one measured between the two bodies. A length of 0.005 counts as none, while 1.0 gets a
    // rope.
    joint->SetAutoConfigureDistance(false);
    joint->SetDistance(0.005f);
    Frames(2);
    EXPECT_EQ(world.Find("Line"), nullptr);

    joint->SetDistance(1.0f);
    Frames(1);
    ASSERT_NE(world.Find("Line"), nullptr);
    engine::Destroy(&body->gameObject());
    Frames(2);
    EXPECT_EQ(world.Find("Line"), nullptr) << "hidden once the body is gone";
}

// The expected orthographic size is half the visible height: 5.4 * height / width. For 600 by 800
// that is 5.4 * 4 / 3 = 7.2.
struct ScreenCase {
    int width, height;
    float orthographicSize;
};

class ResizeCameraTest : public MechanismTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // Restoring the size in the destructor makes it happen even when an assertion ends the test
    // early.
    ~ResizeCameraTest() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }
};

TEST_P(ResizeCameraTest, EveryScreenShapeSeesTenPointEightUnitsAcrossWithTheBottomDangerJustBelow) {
    const ScreenCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    engine::GameObject* danger = world.CreateGameObject("Danger");
    engine::GameObject* bottom = world.CreateGameObject("Bottom", danger);
    // The uneven x and z are there to show that the fit moves this object in y alone.
    bottom->transform().SetPosition({0.25f, -20.0f, 1.0f});
    engine::GameObject* stray = world.CreateGameObject("Bottom");  // not on the path
    stray->transform().SetPosition({0.0f, 5.0f});

    engine::Camera* camera = engine::Camera::main();
    // The fit takes place while the component is being added: no frame is run before the checks.
    // The danger objects and the screen size therefore have to be in place before this line.
    camera->gameObject().AddComponent<ResizeCamera>();
    EXPECT_NEAR(camera->orthographicSize, c.orthographicSize, 1e-4f);
    float left = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).x;
    float right = camera->ScreenToWorldPoint({static_cast<float>(c.width), 0.0f, 0.0f}).x;
    EXPECT_NEAR(right - left, 10.8f, 1e-4f);
    EXPECT_NEAR(left, -5.4f, 1e-4f);
    Vec3 at = bottom->transform().position();
    // The object ends 0.6 below the lower edge of the view: at size 9.6 it is expected at y =
    // -10.2.
    EXPECT_NEAR(at.y, -0.6f - c.orthographicSize, 1e-4f);
    EXPECT_EQ(at.x, 0.25f);
    EXPECT_EQ(at.z, 1.0f);
    EXPECT_EQ(stray->transform().position().y, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ResizeCameraTest,
                         ::testing::Values(ScreenCase{540, 960, 9.6f}, ScreenCase{1080, 1920, 9.6f},
                                           ScreenCase{600, 800, 7.2f}, ScreenCase{540, 1200, 12.0f}),
                         [](const auto& info) {
                             // Gives readable case names such as 540x960. They must stay unique
                             // within the suite and free of punctuation, as GoogleTest requires.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(PresentationTest, ACameraFitsWithoutABottomDangerToMove) {
    engine::Screen::SetSize(600, 800);
    engine::Camera* camera = engine::Camera::main();
    camera->gameObject().AddComponent<ResizeCamera>();
    EXPECT_NEAR(camera->orthographicSize, 7.2f, 1e-4f);
    // This fixture has no destructor to restore the screen, so the test does it itself. The check
    // above is an EXPECT, which lets execution reach this line after a failure.
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST_F(PresentationTest, TheSpinnerAndTheBeatRunOnRealTimeWhileGameTimeStands) {
    // With a scale of zero game time stands still, so movement seen below can come from real time
    // alone.
    world.clock().SetTimeScale(0.0);
    engine::GameObject* spinner = world.CreateGameObject("Spinner");
    spinner->AddComponent<RotateAnimation>();
    Seconds(1.0);
    EXPECT_NEAR(spinner->transform().rotation(), -75.0f, 0.01f);

    engine::GameObject* button = world.CreateGameObject("Button");
    // The button is assembled while inactive, so that playOnAwake and the odd scale of 3 are both
    // set before Blink wakes. Waking must bring the scale back to 1.
    button->SetActive(false);
    button->AddComponent<engine::Image>();
    auto* blink = button->AddComponent<Blink>();
    blink->playOnAwake = true;
    button->transform().SetLocalScale({3.0f, 3.0f, 1.0f});
    button->SetActive(true);
    EXPECT_EQ(button->transform().localScale().x, 1.0f) << "starts from the resting size";

    // Rest 0.8 s, two beats of 0.2 s up and 0.2 s down with 0.1 s after each: 1.8 s a round.
    struct Moment {
        double at;
        float scale;
    };
    // The samples sit on turning points or inside rests: the first beat peaks at 0.8 + 0.2 = 1.0
    // and ends at 1.2, the second starts at 1.3, peaks at 1.5 and ends at 1.7, and 1.75 falls in
    // the closing pause.
    const Moment round[] = {{0.4, 1.0f}, {1.0, 1.2f}, {1.2, 1.0f}, {1.5, 1.2f}, {1.75, 1.0f}};
    double now = 0.0;
    for (int loop = 0; loop < 2; ++loop) {
        for (const Moment& m : round) {
            double at = m.at + 1.8 * loop;
            // Seconds takes a span, not a moment, so the time already run is subtracted. In the
            // second round the first sample falls at 0.4 + 1.8 = 2.2.
            Seconds(at - now);
            now = at;
            EXPECT_NEAR(button->transform().localScale().x, m.scale, 5e-3f) << "at " << at;
        }
    }

    blink->Stop();
    // Half a second passes before the scale is noted. The test asks for stillness after that, not
    // for a particular final size.
    Seconds(0.5);
    float stopped = button->transform().localScale().x;
    Seconds(0.5);
    EXPECT_EQ(button->transform().localScale().x, stopped);
}

TEST_F(PresentationTest, AnEffectGoesOnceNoCameraSeesItAnyMore) {
    engine::GameObject* leaving = world.CreateGameObject("Leaving");
    leaving->AddComponent<engine::SpriteRenderer>()->sprite = "circle";
    auto* body = leaving->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetVelocity({20.0f, 0.0f});
    leaving->AddComponent<AutoDestroy>();
    // A Ref turns false when its object is destroyed, which makes it usable for the checks below,
    // where a raw pointer would dangle.
    engine::Ref<engine::GameObject> leavingRef = leaving;

    engine::GameObject* burst = world.CreateGameObject("Burst");
    auto* particles = burst->AddComponent<engine::ParticleBurst>();
    particles->lifetime = 0.5f;
    burst->AddComponent<AutoDestroy>();
    engine::Ref<engine::GameObject> burstRef = burst;

    engine::GameObject* unseen = world.CreateGameObject("Unseen");
    // Lies far outside the view from the start. AutoDestroy has to wait for a first sighting, or
    // objects created off screen would vanish before they arrive.
    unseen->transform().SetPosition({50.0f, 0.0f});
    unseen->AddComponent<engine::SpriteRenderer>()->sprite = "box";
    unseen->AddComponent<AutoDestroy>();
    engine::Ref<engine::GameObject> unseenRef = unseen;

    Seconds(0.1);
    // At 0.1 s the moving circle is at x = 20 * 0.1 = 2, still in view, so it has been seen before
    // it leaves.
    EXPECT_TRUE(leavingRef && burstRef);
    Seconds(0.2);  // at x = 6: past the right edge (2.8) by more than its radius
    EXPECT_FALSE(leavingRef);
    EXPECT_TRUE(burstRef);
    // The total is now 0.7 s, past the burst's lifetime of 0.5 s; at the previous check, 0.3 s, it
    // was still burning.
    Seconds(0.4);
    EXPECT_FALSE(burstRef) << "burnt out";
    EXPECT_TRUE(unseenRef) << "never seen, so never gone";
}

}  // namespace
}  // namespace tamblin::mechanisms_test
