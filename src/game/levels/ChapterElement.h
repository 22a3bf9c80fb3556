#pragma once
// The card of one chapter in the chapter list: name, stars owned over stars possible, a passed
// mark, a lock with the stars that open the chapter, and the thumbnail of its first level.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/media/Texture2D.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace engine

namespace tamblin {

class ChapterInfo;

class ChapterElement final : public engine::Component {
public:
    engine::Ref<engine::Button> myButton;
    engine::Ref<engine::RawImage> screenshotImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> passedImage;
    engine::Ref<engine::GameObject> lockedObject;
    engine::Ref<engine::Text> lockedText;
    engine::Ref<engine::GameObject> starObject;
    engine::Ref<engine::Text> starCountText;
    // The catalogue's chapter; catalogue pointers stay valid while the list is shown.
    const ChapterInfo* chapterInfo = nullptr;
    // What a click on an open chapter does.
    std::function<void()> clickCallback;

    void Awake() override;
    void OnDestroy() override;

    void SetInfo(const ChapterInfo& info);
    void OnButtonClicked();
    void OnScreenshotLoaded(int levelId, const std::shared_ptr<engine::Texture2D>& texture);

private:
    void SetScreenshotImage();

    engine::ListenerId buttonListener_ = 0;
    engine::ListenerId screenshotListener_ = 0;
};

}  // namespace tamblin
