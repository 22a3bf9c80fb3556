#pragma once
// The title screen: start (onward to the list of the current unlocking regime), the challenge, the
// ad-removal purchase, the ball-skin shop and the settings; the welcome-back gift of a launch from
// the login-reward notification. The back key leaves the game.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "game/core/AppEvent.h"
#include "game/shell/SceneBaseController.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace tamblin {

class Blink;

class HomeController final : public SceneBaseController {
public:
    // True until the player has tapped start once in this process.
    static inline bool isFirstEnter = true;
    static constexpr const char* NoAdsProductId = "no_ads_4";
    static constexpr int WelcomeBackCoins = 30;

    engine::Ref<engine::Button> tapToStartButton;
    engine::Ref<engine::Button> challengeButton;
    engine::Ref<engine::Button> noAdButton;
    engine::Ref<engine::Button> skinButton;
    engine::Ref<engine::Button> settingButton;
    engine::Ref<Blink> blink;
    engine::Ref<engine::Image> challengeDot;

    void Start() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }
    // Quits the application.
    void GoBack() override;

    void OnTapToStartClicked();
    void GotoNextScene();
    void OnChallengeClicked();
    void GotoChallengeLevel();
    void OnRemoveAddClicked();
    void OnSkinShopClicked();
    void OnSettingClicked();
    void OnPaySuccessHandler(AppEvent<std::string>& evt);
    void OnPayFailedHandler(AppEvent<std::string>& evt);
    void OnHandledFromNotification();
    void ShowWelcomDialog(bool isNotify);

private:
    // The skin button takes the place the remove-ads button leaves.
    void MoveSkinButtonToNoAdPlace();
    void Subscribe(bool on);

    engine::ListenerId startListener_ = 0;
    engine::ListenerId challengeListener_ = 0;
    engine::ListenerId noAdListener_ = 0;
    engine::ListenerId skinListener_ = 0;
    engine::ListenerId settingListener_ = 0;
    bool subscribed_ = false;
};

}  // namespace tamblin
