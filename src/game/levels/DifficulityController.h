#pragma once
// The difficulty list (difficulty mode): easy, normal and hard, each with its passed count, the
// locked ones disabled under a lock, and a pulsing hand on normal when a level sent the player
// here to try it. Back goes home.

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"
#include "game/shell/SceneBaseController.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace tamblin {

class DifficulityController final : public SceneBaseController {
public:
    engine::Ref<engine::Button> EasyButton;
    engine::Ref<engine::Button> NormalButton;
    engine::Ref<engine::Button> DifficultButton;
    engine::Ref<engine::Text> EasyText;
    engine::Ref<engine::Text> NormalText;
    engine::Ref<engine::Text> DifficulText;
    engine::Ref<engine::Image> NormalLock;
    engine::Ref<engine::Image> DifficultLock;
    engine::Ref<engine::Image> NormalGuide;
    engine::Ref<engine::Button> BackButton;
    engine::Sequence GuideHandAnim;
    bool IsNormalUnlocked = false;
    bool IsHardUnlocked = false;

    void Start() override;
    void Dispose() override;
    void OnDestroy() override;

    void OnEasyClicked();
    void OnNormalClicked();
    void OnDifficultClicked();
    void OnBackClicked();
    void ShowGuideAnim();
    void ShowGuideHandAnim(engine::Image& image);
    void StopGuideAnim();

private:
    engine::ListenerId easyListener_ = 0;
    engine::ListenerId normalListener_ = 0;
    engine::ListenerId hardListener_ = 0;
    engine::ListenerId backListener_ = 0;
};

}  // namespace tamblin
