#pragma once
// Picks the first screen once the start-up scene is up: the level or the challenge a notification
// launch asks for (the home screen when that level has no scene), otherwise the home screen. Play
// uses one finger: multi-touch goes off here.

#include "engine/core/Component.h"

namespace tamblin {

class SplashController final : public engine::Component {
public:
    void Start() override;

private:
    // True when a notification launch chose the screen.
    static bool RouteNotificationLaunch();
};

}  // namespace tamblin
