/*
 * Fills one chapter card and reacts to its click and to thumbnails that finish loading. Awake
 * subscribes to the button and to the shared screenshot event, SetInfo then fills the card and
 * requests the picture, and OnScreenshotLoaded shows it when it arrives. Awake has to run before
 * SetInfo, or a picture delivered early would be missed. A listener id of 0 means not subscribed.
 */
#include "game/levels/ChapterElement.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/UnlockTipDialogContext.h"
#include "game/levels/ChapterInfo.h"
#include "game/levels/ThumbnailView.h"
#include "game/shell/ScreenshotManager.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

void ChapterElement::Awake() {
    if (myButton && !buttonListener_) buttonListener_ = myButton->onClick.AddListener([this] { OnButtonClicked(); });
    if (ScreenshotManager* manager = ScreenshotManager::Instance(); manager && !screenshotListener_) {
        screenshotListener_ = manager->LoadEvent.AddListener(
            [this](int levelId, std::shared_ptr<engine::Texture2D> texture) { OnScreenshotLoaded(levelId, texture); });
    }
}

void ChapterElement::OnDestroy() {
    // The manager is looked up again because it may be gone by the time the card is destroyed.
    if (ScreenshotManager* manager = ScreenshotManager::Instance(); manager && screenshotListener_) {
        manager->LoadEvent.RemoveListener(screenshotListener_);
    }
    if (myButton && buttonListener_) myButton->onClick.RemoveListener(buttonListener_);
    buttonListener_ = screenshotListener_ = 0;
    chapterInfo = nullptr;
    clickCallback = nullptr;
}

void ChapterElement::SetInfo(const ChapterInfo& info) {
    // Keeps the address, not a copy, so `info` must outlive its use by this card.
    chapterInfo = &info;
    if (nameText) nameText->text = info.Name;
    bool unlocked = info.IsUnlocked();
    if (starObject) starObject->SetActive(unlocked);
    if (lockedObject) lockedObject->SetActive(!unlocked);
    if (passedImage) passedImage->SetActive(unlocked && info.IsPassed());
    if (unlocked) {
        // Three stars per level: 20 levels with 41 stars owned read "41/60".
        if (starCountText) starCountText->text = fmt::format("{0}/{1}", info.OwnedStars(), 3 * info.NumLevels());
    } else if (lockedText) {
        lockedText->text = fmt::format("{0}", info.LowestStarOfOpening);
    }
    SetScreenshotImage();
}

void ChapterElement::SetScreenshotImage() {
    // Hidden before the request, so an old picture doesn't linger and one delivered at once isn't
    // hidden again.
    if (screenshotImage) screenshotImage->gameObject().SetActive(false);
    if (ScreenshotManager* manager = ScreenshotManager::Instance(); manager && chapterInfo) {
        manager->RequestTexture(chapterInfo->StartLevelID());
    }
}

void ChapterElement::OnScreenshotLoaded(int levelId, const std::shared_ptr<engine::Texture2D>& texture) {
    // The event reports loads for other cards too, and a late one for a chapter this card no
    // longer shows; both are dropped here.
    if (!chapterInfo || levelId != chapterInfo->StartLevelID()) return;
    ThumbnailView::Show(screenshotImage.get(), texture);
}

void ChapterElement::OnButtonClicked() {
    if (!chapterInfo) return;
    if (!chapterInfo->IsUnlocked()) {
        SoundHelper::Button();
        auto context = std::make_shared<UnlockTipDialogContext>("chapter");
        context->RequiredStars = chapterInfo->LowestStarOfOpening;
        DialogManager::Instance().ShowDialog(DialogType::UnlockTipDialog, context, DialogShowOption::STACK);
        return;
    }
    // The click sound is left to the callback on this path, whereas the locked path plays its own.
    if (clickCallback) clickCallback();
}

}  // namespace tamblin
