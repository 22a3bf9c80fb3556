/*
 * Plays toasts through their three phases of coming in, staying and leaving, and samples position,
 * alpha or scale in each. A toast is started either by Init() with a show and a hide type or by
 * itself from its fields on the first frame. A default hide type is resolved to the counterpart of
 * the show type.
 */
#include "dialogs/DialogFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "game/dialogs/Toast.h"

namespace tamblin {
namespace {

class ToastTest : public DialogFixture {
protected:
    // A 400x100 toast with a label in a canvas of 1080x1920 units.
    Toast& MakeToast() {
        engine::GameObject* canvas = world->CreateGameObject("Canvas");
        canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1.0f;
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* object = world->CreateGameObject("Toast", canvas);
        object->AddComponent<engine::RectTransform>()->sizeDelta = {400.0f, 100.0f};
        object->AddComponent<engine::CanvasGroup>();
        engine::GameObject* label = world->CreateGameObject("Label", object);
        label->AddComponent<engine::RectTransform>();
        label->AddComponent<engine::Text>();
        // The toast is added last, when the rect, the canvas group and the label it works with
        // already exist.
        auto* toast = object->AddComponent<Toast>();
        // The phases add up to 0.9 s, or 54 frames. Frame 30 is at 0.5 s, inside the stay that
        // runs from 0.2 s to 0.7 s, and frame 60 is past the end.
        toast->inTime = 0.2f;
        toast->stayTime = 0.5f;
        toast->outTime = 0.2f;
        return *toast;
    }
};

TEST_F(ToastTest, ADefaultHideLeavesOppositeToWhereTheToastCameIn) {
    // Off screen: (400 + 1080) / 2 across, (100 + 1920) / 2 up or down.
    constexpr float X = 740.0f, Y = 1010.0f;
    struct Row {
        ToastShowType show;
        ToastHideType hide;  // what Default turns into
        engine::Vec2 from, to;
    };
    // In the last row the default show type comes up from below, so its counterpart leaves through
    // the top.
    const Row rows[] = {
        {ToastShowType::MoveInFromLeft, ToastHideType::MoveOutToRight, {-X, 0}, {X, 0}},
        {ToastShowType::MoveInFromRight, ToastHideType::MoveOutToLeft, {X, 0}, {-X, 0}},
        {ToastShowType::MoveInFromTop, ToastHideType::MoveOutToBOTTOM, {0, Y}, {0, -Y}},
        {ToastShowType::Default, ToastHideType::MoveOutToTop, {0, -Y}, {0, Y}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.show));
        // Every row builds its own toast, because a finished one stays active where it stopped.
        Toast& toast = MakeToast();
        Frames(1);
        toast.Init("Not enough coins", row.show, ToastHideType::Default);
        EXPECT_EQ(toast.hideType, row.hide);
        EXPECT_EQ(toast.info->text, "Not enough coins");
        engine::RectTransform& rect = *toast.toastRect;
        EXPECT_FLOAT_EQ(rect.anchoredPosition.x, row.from.x);
        EXPECT_FLOAT_EQ(rect.anchoredPosition.y, row.from.y);
        Frames(30);
        EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 0.0f) << "staying in the middle";
        EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 0.0f);
        Frames(30);
        EXPECT_FALSE(toast.sequence().IsActive());
        EXPECT_FLOAT_EQ(rect.anchoredPosition.x, row.to.x);
        EXPECT_FLOAT_EQ(rect.anchoredPosition.y, row.to.y);
        EXPECT_TRUE(toast.gameObject().activeSelf()) << "left in place, out of sight";
    }
}

TEST_F(ToastTest, FadesAndScalesMirrorTooAndRunOnScaledTime) {
    Toast& fading = MakeToast();
    Toast& growing = MakeToast();
    Frames(1);
    fading.Init("", ToastShowType::FadeIn, ToastHideType::Default);
    // Despite its name, ScaleOut grows the toast from 0 to 1, and ScaleDown takes it back to 0.
    growing.Init("", ToastShowType::ScaleOut, ToastHideType::Default);
    EXPECT_EQ(fading.hideType, ToastHideType::FadeOut);
    EXPECT_EQ(growing.hideType, ToastHideType::ScaleDown);
    EXPECT_FLOAT_EQ(fading.canvasGroup->alpha, 0.0f);
    EXPECT_FLOAT_EQ(growing.transform().localScale().x, 0.0f);

    world->clock().SetTimeScale(0.0);
    // Sixty frames would be enough for the whole 0.9 s on real time. Alpha is 0 both before and
    // after a full run, so the value of 1 reached 30 frames after time resumes is what proves that
    // the toast waited.
    Frames(60);
    EXPECT_FLOAT_EQ(fading.canvasGroup->alpha, 0.0f) << "a paused game holds its toasts";
    world->clock().SetTimeScale(1.0);
    Frames(30);
    EXPECT_FLOAT_EQ(fading.canvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(growing.transform().localScale().x, 1.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(fading.canvasGroup->alpha, 0.0f);
    EXPECT_FLOAT_EQ(growing.transform().localScale().x, 0.0f);
}

TEST_F(ToastTest, AToastThatStartsOnItsOwnPlaysOnce) {
    Toast& toast = MakeToast();
    // Both types are set before the first frame and Init() is not called, so the toast has to
    // start from its own fields.
    toast.showType = ToastShowType::MoveInFromBottom;
    toast.hideType = ToastHideType::MoveOutToBOTTOM;
    Frames(1);
    EXPECT_TRUE(toast.sequence().IsActive());
    // The start is at -1010 and one frame is a twelfth of the 0.2 s move, about -926 at even
    // speed. The bound of -800 leaves room for easing.
    EXPECT_LT(toast.toastRect->anchoredPosition.y, -800.0f) << "coming up from below";
    Frames(60);
    EXPECT_FLOAT_EQ(toast.toastRect->anchoredPosition.y, -1010.0f) << "back where it came from";
    EXPECT_FALSE(toast.sequence().IsActive());
}

}  // namespace
}  // namespace tamblin
