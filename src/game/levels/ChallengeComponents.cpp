/*
 * Maps text names to the challenge types and to pointers to their members, with one binder
 * callback per type. The controller, the HUD and the ball animation go straight to the component
 * registry, while the two dialogs go through RegisterDialog. Register has to run before a scene or
 * dialog that uses these names is loaded.
 */
#include "game/levels/ChallengeComponents.h"

// The field readers of the widget types come before the registry's binders.
#include "engine/ui/UiFields.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogFields.h"
#include "game/levels/ChallengeBallAnim.h"
#include "game/levels/ChallengeContinueDialog.h"
#include "game/levels/ChallengeController.h"
#include "game/levels/ChallengeHUD.h"
#include "game/levels/ChallengeResultDialog.h"

namespace tamblin {

void ChallengeComponents::Register() {
    using engine::ComponentRegistry;
    using engine::FieldBinder;
    // The strings are independent of the C++ names: renaming a member does not change its string,
    // and changing a string breaks the match with data that still uses the old one.
    ComponentRegistry::Register<ChallengeController>("ChallengeController", [](FieldBinder<ChallengeController>& b) {
        b.Field("rigid2Wakeup", &ChallengeController::rigid2Wakeup)
            .Field("hud", &ChallengeController::hud)
            .Field("guideObject", &ChallengeController::guideObject);
    });
    // ChallengeHUD tests each of these references before using it, so a scene may leave one out.
    ComponentRegistry::Register<ChallengeHUD>("ChallengeHUD", [](FieldBinder<ChallengeHUD>& b) {
        b.Field("backButton", &ChallengeHUD::backButton)
            .Field("restartButton", &ChallengeHUD::restartButton)
            .Field("roundText", &ChallengeHUD::roundText)
            .Field("system", &ChallengeHUD::system)
            .Field("system1", &ChallengeHUD::system1);
    });
    ComponentRegistry::Register<ChallengeBallAnim>("ChallengeBallAnim", [](FieldBinder<ChallengeBallAnim>& b) {
        b.Field("ball", &ChallengeBallAnim::ball).Field("light", &ChallengeBallAnim::light);
    });
    // A new widget needs a line here as well as its member in the class. The inherited canvasGroup
    // and viewRectTransform, which the dialog also uses, are not bound in this list.
    RegisterDialog<ChallengeContinueDialog>("ChallengeContinueDialog", [](FieldBinder<ChallengeContinueDialog>& b) {
        using D = ChallengeContinueDialog;
        b.Field("cancelBtn", &D::cancelBtn)
            .Field("watchBtn", &D::watchBtn)
            .Field("coinBtn", &D::coinBtn)
            .Field("countDownImage", &D::countDownImage)
            .Field("roundText", &D::roundText)
            .Field("CoinText", &D::CoinText);
    });
    RegisterDialog<ChallengeResultDialog>("ChallengeResultDialog", [](FieldBinder<ChallengeResultDialog>& b) {
        using D = ChallengeResultDialog;
        b.Field("homeBtn", &D::homeBtn)
            .Field("restartBtn", &D::restartBtn)
            .Field("watchVideoBtn", &D::watchVideoBtn)
            .Field("coinCountText", &D::coinCountText)
            .Field("levelText", &D::levelText)
            .Field("multiplierText", &D::multiplierText)
            .Field("coinImage", &D::coinImage)
            .Field("coinAnimContainer", &D::coinAnimContainer)
            .Field("target", &D::target);
    });
}

}  // namespace tamblin
