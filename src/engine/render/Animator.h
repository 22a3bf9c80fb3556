#pragma once
// Plays small JSON clips on its object when a trigger is set: SetTrigger("Shake") starts, at the
// next Update, the clip named "Shake" among `clips` (resource paths, e.g. "Animations/GoalShake").
// Clips move, turn and scale the object relative to its pose when the clip starts, and fade the
// sprites on it and below it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class AnimationClip;
class SpriteRenderer;

class Animator : public Component {
public:
    std::vector<std::string> clips;
    std::string startClip;  // played from Start when set: the object's idle motion
    bool useUnscaledTime = false;

    // Unknown trigger names are ignored (logged once per name).
    void SetTrigger(const std::string& name);
    // Cancels a trigger set since the last Update.
    void ResetTrigger(const std::string& name);
    // Starts the named clip at once.
    void Play(const std::string& name);
    bool isPlaying() const { return playing_ != nullptr; }
    // The name of the clip playing, or empty.
    std::string currentClip() const;

    void Start() override;
    void Update() override;

private:
    std::shared_ptr<const AnimationClip> Find(const std::string& name);
    void Apply(float time);

    std::vector<std::string> pending_;
    std::vector<std::string> reported_;
    std::shared_ptr<const AnimationClip> playing_;
    float time_ = 0.0f;
    // The pose the clip is relative to, captured when it starts.
    Vec3 restPosition_;
    float restRotation_ = 0.0f;
    Vec3 restScale_{1.0f, 1.0f, 1.0f};
    std::vector<std::pair<Ref<SpriteRenderer>, float>> restAlphas_;
};

}  // namespace engine
