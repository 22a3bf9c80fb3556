#include "game/shell/PlainScreenController.h"

#include "engine/render/Screen.h"
#include "game/shell/ScreenDraw.h"

namespace tamblin {

using engine::ScreenRect;

ScreenRect PlainScreenController::BackButtonRect() {
    const float h = static_cast<float>(engine::Screen::height());
    return {24.0f, h - 24.0f - 72.0f, 160.0f, 72.0f};
}

ScreenRect PlainScreenController::ForwardButtonRect() {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return {w * 0.2f, h * 0.35f, w * 0.6f, 96.0f};
}

void PlainScreenController::Update() {
    SceneBaseController::Update();
    if (ScreenDraw::Tapped(BackButtonRect())) {
        GoBack();
    } else if (ScreenDraw::Tapped(ForwardButtonRect())) {
        GoForward();
    }
}

void PlainScreenController::LateUpdate() {
    const ScreenRect screen = ScreenDraw::FullScreen();
    ScreenDraw::Rect(screen, engine::Color::FromBytes(0xf4, 0xef, 0xe1), ScreenDraw::ScreenLayer);
    ScreenDraw::Text(title, {0.0f, screen.height * 0.6f, screen.width, 120.0f}, 64.0f,
                     engine::Color::FromBytes(0x2b, 0x2d, 0x42), ScreenDraw::ScreenLayer, 1);
    ScreenDraw::Button("Back", BackButtonRect());
    ScreenDraw::Button(ForwardLabel(), ForwardButtonRect());
}

}  // namespace tamblin
