/*
 * Connects the play components to the engine's component registry. Each registration pairs a type
 * name with a lambda that binds field names to member pointers, so a component named in a scene or
 * prefab can have those members filled in. The string names are separate from the C++ identifiers
 * and form the contract with stored data: renaming a member leaves its string valid, while
 * changing the string breaks whatever refers to it. Members left out of a binding are run-time
 * state that the components set themselves.
 */
#include "game/gameplay/GameplayComponents.h"

#include "engine/core/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Animator.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameplayLayers.h"
#include "game/gameplay/GoalGate.h"
#include "game/gameplay/LevelUI.h"
#include "game/gameplay/LevelUIPreview.h"
#include "game/gameplay/Line.h"
#include "game/gameplay/PhysicsLinePainter.h"
#include "game/gameplay/SandboxController.h"
#include "game/gameplay/Star.h"
#include "game/gameplay/StarArea.h"
#include "game/gameplay/StarProgressBar.h"
#include "game/gameplay/Targeter.h"
#include "game/gameplay/mechanisms/MechanismComponents.h"
#include "game/levels/LevelSceneSource.h"

namespace tamblin {

void RegisterGameplayComponents() {
    using engine::ComponentRegistry;
    using engine::FieldBinder;
    // Gives layer 8 its name. Line puts its collider segments on the same constant, so the number
    // and the name stay in step.
    engine::Layers::Define(kEntityLayer, "Entity");
    LevelSceneSource::Install();

    // Only the template values are bound. The points, colliders, total length and original gravity
    // scale are filled in by Awake and by drawing, and Awake sets HasColliders to true, so a
    // stored value for it would be lost.
    ComponentRegistry::Register<Line>("Line", [](FieldBinder<Line>& b) {
        // Both references may stay unset: Awake then takes the body and renderer from the line's
        // own object.
        b.Field("myRigidBody", &Line::myRigidBody)
            .Field("lineRenderer", &Line::lineRenderer)
            .Field("radius", &Line::radius)
            .Field("friction", &Line::friction)
            .Field("bounciness", &Line::bounciness);
    });
    ComponentRegistry::Register<PhysicsLinePainter>("PhysicsLinePainter", [](FieldBinder<PhysicsLinePainter>& b) {
        b.Field("linePrefab", &PhysicsLinePainter::linePrefab)
            .Field("NavBarHeight", &PhysicsLinePainter::NavBarHeight)
            .Field("BottomHeight", &PhysicsLinePainter::BottomHeight);
    });
    ComponentRegistry::Register<Ball>("Ball", [](FieldBinder<Ball>& b) {
        b.Field("ballRigidbody", &Ball::ballRigidbody).Field("winParticlePrefab", &Ball::winParticlePrefab);
    });
    // The animator member is inherited from TriggerOnWin and bound here under the gate's own type
    // name.
    ComponentRegistry::Register<GoalGate>(
        "GoalGate", [](FieldBinder<GoalGate>& b) { b.Field("animator", &GoalGate::animator); });
    ComponentRegistry::Register<Targeter>(
        "Targeter", [](FieldBinder<Targeter>& b) { b.Field("animator", &Targeter::animator); });
    ComponentRegistry::Register<Star>("Star", [](FieldBinder<Star>& b) {
        b.Field("statImage", &Star::statImage).Field("sprites", &Star::sprites);
    });
    ComponentRegistry::Register<StarArea>("StarArea", [](FieldBinder<StarArea>& b) {
        b.Field("stars", &StarArea::stars).Field("starParticleSystems", &StarArea::starParticleSystems);
    });
    ComponentRegistry::Register<StarProgressBar>("StarProgressBar", [](FieldBinder<StarProgressBar>& b) {
        b.Field("containerTransform", &StarProgressBar::containerTransform)
            .Field("progressBar", &StarProgressBar::progressBar)
            .Field("starImages", &StarProgressBar::starImages)
            .Field("filledStarImages", &StarProgressBar::filledStarImages)
            .Field("starScaleValues", &StarProgressBar::starScaleValues);
    });
    // Bound here are the widgets and the four icon names. The rating, level order, ink budget and
    // way of paying for hints are left out because SetupUIElements works them out for each level.
    ComponentRegistry::Register<LevelUI>("LevelUI", [](FieldBinder<LevelUI>& b) {
        b.Field("pauseButton", &LevelUI::pauseButton)
            .Field("restartButton", &LevelUI::restartButton)
            .Field("starProgressBar", &LevelUI::starProgressBar)
            .Field("hintIconAd", &LevelUI::hintIconAd)
            .Field("hintIconAdbright", &LevelUI::hintIconAdbright)
            .Field("hintIconCoin", &LevelUI::hintIconCoin)
            .Field("hintIconCoinbright", &LevelUI::hintIconCoinbright)
            .Field("levelInfoBg", &LevelUI::levelInfoBg)
            .Field("levelinfoText", &LevelUI::levelinfoText)
            .Field("guideHand", &LevelUI::guideHand)
            .Field("recordOnButton", &LevelUI::recordOnButton)
            .Field("recordOffButton", &LevelUI::recordOffButton)
            .Field("hintButton", &LevelUI::hintButton)
            .Field("hintGuideMask", &LevelUI::hintGuideMask)
            .Field("inkGuideMask", &LevelUI::inkGuideMask);
    });
    // These fields stand in for the level controller: they choose the level, the drawn length and
    // the guide that Start passes to the interface.
    ComponentRegistry::Register<LevelUIPreview>("LevelUIPreview", [](FieldBinder<LevelUIPreview>& b) {
        b.Field("levelUI", &LevelUIPreview::levelUI)
            .Field("levelId", &LevelUIPreview::levelId)
            .Field("levelOrder", &LevelUIPreview::levelOrder)
            .Field("drawnLength", &LevelUIPreview::drawnLength)
            .Field("guide", &LevelUIPreview::guide)
            .Field("nudge", &LevelUIPreview::nudge);
    });
    ComponentRegistry::Register<GameController>("GameController", [](FieldBinder<GameController>& b) {
        b.Field("rigid2Wakeup", &GameController::rigid2Wakeup)
            .Field("levelUI", &GameController::levelUI)
            .Field("guideObject", &GameController::guideObject)
            .Field("guideText", &GameController::guideText);
    });
    ComponentRegistry::Register<SandboxController>("SandboxController", [](FieldBinder<SandboxController>& b) {
        b.Field("inkBudget", &SandboxController::inkBudget)
            .Field("navBarHeight", &SandboxController::navBarHeight)
            .Field("bottomHeight", &SandboxController::bottomHeight)
            .Field("statusText", &SandboxController::statusText);
    });
    // The mechanisms keep their own list, so a new mechanism is registered there and not in this
    // function.
    RegisterMechanismComponents();
}

}  // namespace tamblin
