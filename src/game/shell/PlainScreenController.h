#pragma once
// A screen controller that shows the screen's name, a back button and one button onward, so that
// navigation can be walked before the screen has its real content.

#include <string>

#include "engine/render/DrawList.h"
#include "game/shell/SceneBaseController.h"

namespace tamblin {

class PlainScreenController : public SceneBaseController {
public:
    // The screen's name as shown.
    std::string title;

    void Update() override;
    void LateUpdate() override;

    static engine::ScreenRect BackButtonRect();
    static engine::ScreenRect ForwardButtonRect();

protected:
    virtual std::string ForwardLabel() const = 0;
    virtual void GoForward() = 0;
};

}  // namespace tamblin
