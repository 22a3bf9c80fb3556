#pragma once
// The row of earned stars on result pages: the first `starCount` stars appear one after another,
// falling in from the right at twice their size, each with a burst of particles.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class ParticleBurst;
}  // namespace engine

namespace tamblin {

class StarArea final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> stars;                     // the three stars, in order
    std::vector<engine::Ref<engine::ParticleBurst>> starParticleSystems;  // one per star, same order
    std::vector<engine::Vec3> targetScaleValues;  // the authored scale of each star
    int starCount = 0;
    std::function<void()> callBack;  // runs once the third star has appeared

    void Awake() override;
    void OnDestroy() override;

    void SetStarCount(int count);
    // The appear animation of the shown stars, for the caller to join into its page animation.
    engine::Sequence PlayAppearAnimation(std::function<void()> animCompleteCallBack);
    engine::Sequence DoAnimation(engine::Image& star, engine::ParticleBurst* particle, engine::Vec3 fromScale,
                                 engine::Vec3 targetScale, float offset, std::function<void()> onAppeared);
    void ShowParticleAnim(engine::ParticleBurst* particle, std::function<void()> animCallBack);
};

}  // namespace tamblin
