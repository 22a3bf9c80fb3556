#pragma once
// Makes an image beat twice, then rest, over and over on real time: the pulse that draws the eye
// to a button.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace tamblin {

class Blink final : public engine::Component {
public:
    engine::Ref<engine::Image> targetImage;  // the object's own when unset
    bool playOnAwake = false;
    engine::Sequence tweener;

    void Awake() override;
    void OnDestroy() override;

    // Starts the beat again from the resting size.
    void PlayAnim();
    void Stop();
};

}  // namespace tamblin
