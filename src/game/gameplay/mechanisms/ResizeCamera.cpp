/*
 * Sizes the camera once, in Awake, from the screen's shape at that moment; later changes of the
 * screen are not followed. FitMainCamera sets this off simply by adding the component.
 */
#include "game/gameplay/mechanisms/ResizeCamera.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneLoader.h"

namespace tamblin {

float ResizeCamera::FittedSize(int screenWidth, int screenHeight) {
    float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // A 1080x2400 screen has an aspect of 0.45, giving 0.5625 / 0.45 x 9.6 = 12; the width is then
    // 2 x 12 x 0.45 = 10.8.
    return kReferenceAspect / aspect * kReferenceSize;
}

void ResizeCamera::FitMainCamera(engine::World& world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Error("Scene '{0}' has no main camera to fit", world.scenes().activeSceneName());
        return;
    }
    if (!camera->GetComponent<ResizeCamera>()) camera->gameObject().AddComponent<ResizeCamera>();
}

void ResizeCamera::Awake() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Error("ResizeCamera on '{0}' has no camera to fit", gameObject().name);
        return;
    }
    // Either side at zero would lead to a division by zero in FittedSize.
    if (engine::Screen::width() <= 0 || engine::Screen::height() <= 0) {
        engine::Log::Error("ResizeCamera cannot fit a screen of {0}x{1}", engine::Screen::width(), engine::Screen::height());
        return;
    }
    camera->orthographicSize = FittedSize(engine::Screen::width(), engine::Screen::height());
    if (engine::GameObject* bottom = gameObject().world().Find(kBottomDangerPath)) {
        engine::Vec3 p = bottom->transform().position();
        // Needs the new size: at 12 the zone goes to y = -12.6, counted from world y 0.
        bottom->transform().SetPosition({p.x, -kBottomMargin - camera->orthographicSize, p.z});
    }
}

}  // namespace tamblin
