/*
 * Binds a recycled grid cell to one level after another. OnInit attaches the listeners that last
 * for the cell's life, while SetElementData redoes everything that depends on the level and then
 * asks ScreenshotManager for the thumbnail. The texture comes back later through LoadEvent and is
 * accepted only if the cell still shows that level. OnDispose, OnDestroy and the destructor all
 * end in Unsubscribe, because the handlers hold a raw pointer to the cell.
 */
#include "game/levels/LevelElement.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Reg.h"
#include "game/economy/UserStrategy.h"
#include "game/gameplay/Star.h"
#include "game/levels/GameRecord.h"
#include "game/levels/ThumbnailView.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/SceneNavigator.h"
#include "game/shell/ScreenshotManager.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {
constexpr int kStarCount = 3;
}  // namespace

LevelElement::~LevelElement() { Unsubscribe(); }

void LevelElement::OnInit() {
    TypedScrollGridViewElement::OnInit();
    if (myButton && !buttonListener_) buttonListener_ = myButton->onClick.AddListener([this] { OnButtonClicked(); });
    // The manager may not exist, in which case the cell works without thumbnails. The id check
    // keeps a repeated OnInit from registering twice.
    if (ScreenshotManager* manager = ScreenshotManager::Instance(); manager && !screenshotListener_) {
        screenshotListener_ = manager->LoadEvent.AddListener(
            [this](int levelId, std::shared_ptr<engine::Texture2D> texture) { OnScreenshotLoaded(levelId, texture); });
    }
}

// May run several times for one cell, so each id is zeroed after removal, and also when the
// manager or button is already gone.
void LevelElement::Unsubscribe() {
    if (ScreenshotManager* manager = ScreenshotManager::Instance(); manager && screenshotListener_) {
        manager->LoadEvent.RemoveListener(screenshotListener_);
    }
    screenshotListener_ = 0;
    if (myButton && buttonListener_) myButton->onClick.RemoveListener(buttonListener_);
    buttonListener_ = 0;
    if (gameCenter && gameCenterListener_) gameCenter->onClick.RemoveListener(gameCenterListener_);
    gameCenterListener_ = 0;
}

void LevelElement::OnDispose() {
    Unsubscribe();
    starImages.clear();
    TypedScrollGridViewElement::OnDispose();
}

void LevelElement::OnDestroy() { Unsubscribe(); }

void LevelElement::SetElementData(std::shared_ptr<const IScrollGridViewElementData> value, int index) {
    // The value is moved away here, so everything below reads elementData instead.
    TypedScrollGridViewElement::SetElementData(std::move(value), index);
    // The gallery listener is added per level, so the previous one must go first; otherwise a
    // recycled cell would collect handlers and open the gallery several times on one click.
    if (gameCenter && gameCenterListener_) gameCenter->onClick.RemoveListener(gameCenterListener_);
    gameCenterListener_ = 0;
    if (!elementData) {
        currentLevelId = -1;
        gameObject().SetActive(false);
        return;
    }
    const LevelCellInfo& info = *elementData;
    // Level is a place in the play order, while screenshots are requested and matched by the real
    // level id.
    currentLevelId = GameRecord::GetRealLevelId(info.Level);
    gameObject().SetActive(true);
    if (levelText) levelText->text = fmt::format("{0}", info.Level);
    bool locked = info.IsLocked();
    if (lockedImage) lockedImage->SetActive(locked);

    // Read afresh from the record, since info.Star dates from when the list was built.
    int stars = GameRecord::GetStarsInLevel(info.Level, 0);
    bool showGallery = info.IsPassed() && stars > 2 && UserStrategy::IsGameCenterActive();
    if (gameCenter) {
        gameCenter->gameObject().SetActive(showGallery);
        if (showGallery) gameCenterListener_ = gameCenter->onClick.AddListener([this] { OnGameCenterClicked(); });
    }

    // The stars are created on the first binding and reused by later ones. A prefab that fails to
    // load or has no Star component is skipped, so there may be fewer than three.
    if (starImages.empty() && starContainer) {
        for (int i = 0; i < kStarCount; ++i) {
            engine::GameObject* object = engine::Prefabs::Instantiate("Prefabs/Star", &starContainer->gameObject());
            if (Star* star = object ? object->GetComponent<Star>() : nullptr) starImages.emplace_back(star);
        }
    }
    for (size_t i = 0; i < starImages.size(); ++i) {
        // True is passed for a star not earned: two stars on an open level give false, false,
        // true, and a locked level gives true for all.
        if (starImages[i]) starImages[i]->SetStat(locked || static_cast<int>(i) >= stars);
    }
    SetScreenshotImage();
}

void LevelElement::SetScreenshotImage() {
    // Hidden until the new texture arrives, or the cell would go on showing the previous level's
    // picture. currentLevelId must already be set at this point, because the reply is compared
    // with it.
    if (screenshotImage) screenshotImage->gameObject().SetActive(false);
    if (ScreenshotManager* manager = ScreenshotManager::Instance()) manager->RequestTexture(currentLevelId);
}

void LevelElement::OnScreenshotLoaded(int levelId, const std::shared_ptr<engine::Texture2D>& texture) {
    // The event can bring a texture for another cell's level, or for one this cell showed before
    // it was scrolled away.
    if (!elementData || levelId != currentLevelId) return;
    ThumbnailView::Show(screenshotImage.get(), texture);
}

void LevelElement::OnButtonClicked() {
    if (!elementData) return;
    // A locked level answers with the click sound alone and opens nothing.
    if (elementData->IsLocked()) {
        SoundHelper::Button();
        return;
    }
    SoundHelper::SceneTransition();
    SceneNavigator::GotoLevel(elementData->Level, TransitionType::Flash);
}

void LevelElement::OnGameCenterClicked() {
    SoundHelper::Button();
    if (elementData && Reg::PlatformAPI) Reg::PlatformAPI->ShowGameCenter(false, elementData->Level, false, "", "", "0");
}

}  // namespace tamblin
