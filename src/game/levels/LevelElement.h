#pragma once
// One recycled cell of the level list: the level's number, a lock, up to three stars, the level's
// thumbnail and, for three-star levels, a button to the platform's replay gallery. The same cell
// shows different levels as the grid scrolls, so everything it shows is set in SetElementData and
// thumbnails are matched by level id.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/media/Texture2D.h"
#include "engine/ui/UiEvent.h"
#include "game/levels/LevelCellInfo.h"
#include "game/levels/ScrollGridViewElement.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine

namespace tamblin {

class Star;

class LevelElement final : public TypedScrollGridViewElement<LevelCellInfo> {
public:
    engine::Ref<engine::Button> myButton;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> lockedImage;
    engine::Ref<engine::RawImage> screenshotImage;
    engine::Ref<engine::Button> gameCenter;
    engine::Ref<engine::RectTransform> starContainer;
    std::vector<engine::Ref<Star>> starImages;
    int currentLevelId = -1;

    // A cell the grid set up but that never became active gets no OnDestroy: it lets go of the
    // screenshot manager here.
    ~LevelElement() override;

    void OnInit() override;
    void OnDispose() override;
    void OnDestroy() override;
    void SetElementData(std::shared_ptr<const IScrollGridViewElementData> value, int index) override;

    void OnButtonClicked();
    void OnGameCenterClicked();
    void OnScreenshotLoaded(int levelId, const std::shared_ptr<engine::Texture2D>& texture);

private:
    void SetScreenshotImage();
    void Unsubscribe();

    engine::ListenerId buttonListener_ = 0;
    engine::ListenerId gameCenterListener_ = 0;
    engine::ListenerId screenshotListener_ = 0;
};

}  // namespace tamblin
