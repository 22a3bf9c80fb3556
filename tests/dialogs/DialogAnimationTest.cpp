#include "dialogs/DialogFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace tamblin {
namespace {

using DialogAnimationTest = DialogFixture;

// The panel's look at a moment: the group's alpha, the panel's scale and height, the dim's alpha.
struct Look {
    float alpha, scale, y, dim;
};

void ExpectLook(DialogBase<>& dialog, Look look) {
    EXPECT_NEAR(dialog.canvasGroup->alpha, look.alpha, 1e-4f);
    EXPECT_NEAR(dialog.viewRectTransform->transform().localScale().x, look.scale, 1e-4f);
    EXPECT_NEAR(dialog.viewRectTransform->anchoredPosition.y, look.y, 1e-3f);
    EXPECT_NEAR(dialog.canvasGroup->GetComponent<engine::Image>()->color.a, look.dim, 1e-4f);
}

TEST_F(DialogAnimationTest, DialogsAnimateOnRealTimeWhileTheGameIsPaused) {
    struct Row {
        DialogType type;
        Look opening, open;
        int closeFrames;  // frames from Close until the dialog is gone
    };
    const Row rows[] = {
        // Grows from nothing; shrinks away in 0.15 s.
        {DialogType::UnlockTipDialog, {0, 0, 0, 0.4f}, {1, 1, 0, 0.4f}, 9},
        // Drops in from its height + 1800 above while the dim fades in; fades out in 0.5 s.
        {DialogType::SettingDialog, {1, 1, 1240 + 1800, 0}, {1, 1, 0, 0.4f}, 30},
        // At once, both ways.
        {DialogType::PromptDialog, {1, 1, 0, 0.4f}, {1, 1, 0, 0.4f}, 0},
    };
    world->clock().SetTimeScale(0.0);
    for (const Row& row : rows) {
        SCOPED_TRACE(DialogTypeName(row.type));
        DialogBase<>* dialog = Show(row.type);
        ASSERT_NE(dialog, nullptr);
        ExpectLook(*dialog, row.opening);
        Frames(31);
        ExpectLook(*dialog, row.open);

        engine::Ref<DialogBase<>> ref = dialog;
        dialog->Close();
        if (row.closeFrames > 1) {
            Frames(row.closeFrames - 2);
            EXPECT_TRUE(ref && ref->gameObject().activeSelf()) << "still closing";
            Frames(3);
        } else {
            Frames(1);
        }
        EXPECT_FALSE(ref) << "destroyed when the close animation ends";
    }
}

}  // namespace
}  // namespace tamblin
