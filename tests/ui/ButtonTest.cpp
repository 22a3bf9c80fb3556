/*
 * Drives a button through the world's input and checks the listeners it calls, its selection state
 * and the tint of its image. SetUp puts a Button on a 200 x 80 image at the centre; the tests then
 * send touches or mouse events there and compare counts or colours once frames have run.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using engine::Button;
using engine::Color;
using engine::SelectionState;
using engine::Vec2;

class ButtonTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        image = ImageWidget("Button", nullptr, {200, 80});
        button = image->gameObject().AddComponent<Button>();
        // With no fade, the tint reaches its target in the frame that changes the state, so exact
        // colours can be compared after one Frame().
        button->colors.fadeDuration = 0.0f;
    }
    engine::Image* image = nullptr;
    Button* button = nullptr;
    const Vec2 centre = Screen({0, 0});
};

TEST_F(ButtonTest, ClickListenersAreAddedAndRemoved) {
    int a = 0, b = 0;
    engine::ListenerId first = button->onClick.AddListener([&] { ++a; });
    button->onClick.AddListener([&] { ++b; });
    Tap(centre);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    // The id is the handle for removal, and a second removal with it reports false. The other
    // listener's id was dropped, so RemoveAllListeners() takes that one off.
    EXPECT_TRUE(button->onClick.RemoveListener(first));
    EXPECT_FALSE(button->onClick.RemoveListener(first));
    Tap(centre);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    button->onClick.RemoveAllListeners();
    Tap(centre);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(button->onClick.listenerCount(), 0);
}

TEST_F(ButtonTest, AListenerRemovingItselfRunsOnceAndTheOthersStillRun) {
    int self = 0, other = 0;
    // Declared before the lambda and captured by reference, because its value arrives only after
    // AddListener returns; a copy would stay 0.
    engine::ListenerId id = 0;
    id = button->onClick.AddListener([&] {
        ++self;
        button->onClick.RemoveListener(id);
    });
    button->onClick.AddListener([&] { ++other; });
    Tap(centre);
    Tap(centre);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(other, 2);
}

TEST_F(ButtonTest, OnlyAPressReleasedOverTheButtonClicks) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap(Screen({150, 0}));  // beside it
    // The image reaches 100 sideways and 40 up from the centre, so 150 and 300 are outside it and
    // 30 is inside.
    Drag(centre, Screen({0, 300}), 3);  // pressed, then released elsewhere
    EXPECT_EQ(clicks, 0);
    Drag(centre, Screen({30, 0}), 3);  // moved but still over it
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NoClickWhenNotInteractableOrUnderANonInteractableGroup) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 0);

    button->interactable = true;
    auto* group = canvasObject->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 0);

    // Each obstacle is lifted before the next is set, so one cause at a time blocks the tap. The
    // last tap brings the count to 1, not 4.
    group->interactable = true;
    button->SetEnabled(false);
    Tap(centre);
    EXPECT_EQ(clicks, 0);

    button->SetEnabled(true);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintFollowsTheState) {
    button->colors.normalColor = Color(1, 1, 1);
    button->colors.highlightedColor = Color(0.9f, 0.9f, 0.9f);
    button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f);
    button->colors.disabledColor = Color(0.2f, 0.2f, 0.2f, 0.5f);
    auto& input = world.input();
    // The steps run in order and build on each other: after "mouse up" the pointer is still over
    // the button, hence Highlighted and not Normal.
    struct Step {
        const char* what;
        std::function<void()> act;
        SelectionState state;
        Color tint;
    } steps[] = {
        {"at rest", [] {}, SelectionState::Normal, Color(1, 1, 1)},
        {"mouse over", [&] { input.QueueMouseMove(centre); }, SelectionState::Highlighted, Color(0.9f, 0.9f, 0.9f)},
        {"mouse down", [&] { input.QueueMouseDown(centre); }, SelectionState::Pressed, Color(0.5f, 0.5f, 0.5f)},
        {"mouse up", [&] { input.QueueMouseUp(centre); }, SelectionState::Highlighted, Color(0.9f, 0.9f, 0.9f)},
        {"mouse away", [&] { input.QueueMouseMove({5, 5}); }, SelectionState::Normal, Color(1, 1, 1)},
        {"disabled", [&] { button->interactable = false; }, SelectionState::Disabled, Color(0.2f, 0.2f, 0.2f, 0.5f)},
    };
    for (const Step& s : steps) {
        s.act();
        Frame();
        EXPECT_EQ(button->currentSelectionState(), s.state) << s.what;
        EXPECT_EQ(image->tint, s.tint) << s.what;
    }
    // The drawn colour is the image's colour times the tint.
    ASSERT_FALSE(Drawn().commands().empty());
    EXPECT_FLOAT_EQ(Drawn().commands().back().color.a, 0.5f);
}

TEST_F(ButtonTest, TintFadesOverItsDurationInRealTime) {
    button->colors.fadeDuration = 0.1f;
    button->colors.pressedColor = Color(0, 0, 0);
    // A time scale of 0 stops scaled time, so the fade has to run on real time: 0.05 s of 0.1 s
    // takes red from 1 to 0.5.
    world.clock().SetTimeScale(0.0);
    world.input().QueueTouch(0, engine::TouchPhase::Began, centre);
    world.Frame(0.05);
    EXPECT_NEAR(image->tint.r, 0.5f, 1e-4);
    world.Frame(0.05);
    EXPECT_NEAR(image->tint.r, 0.0f, 1e-4);
}
