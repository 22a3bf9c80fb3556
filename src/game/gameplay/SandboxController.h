#pragma once
// The controller of the try-out scene: steps the line painter every frame until the ball has
// decided the outcome, charges ink from the total length drawn, wakes the ball when the first line
// is finished and logs (and shows) how it ended. The back key starts the scene again.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/AppEvent.h"

namespace engine {
class TextRenderer;
}

namespace tamblin {

class PhysicsLinePainter;

class SandboxController final : public engine::Component {
public:
    int inkBudget = 300;
    float navBarHeight = 0.0f;  // screen pixels
    float bottomHeight = 0.0f;  // screen pixels
    engine::Ref<engine::TextRenderer> statusText;  // shows the ink used and the outcome; optional

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnLineLengthChangedHandler(AppEvent<float>& evt);
    void OnWakeUpBallHandler(AppEvent<>& evt);
    void OnDrawWhenNoInkHandler(AppEvent<>& evt);
    void OnGameOverHandler(AppEvent<bool>& evt);

    float lineLength() const { return lineLength_; }
    int inkUsed() const { return inkUsed_; }
    bool isOver() const { return over_; }

private:
    void ShowStatus(const std::string& outcome);

    float lineLength_ = 0.0f;
    int inkUsed_ = 0;
    bool over_ = false;
    bool reportedNoInk_ = false;
};

}  // namespace tamblin
