#pragma once
// Plays the root tweens of one world: every frame, after LateUpdate, each tween advances by the
// frame's game-time delta, or by its real-time delta when it runs on unscaled time. Tweens inside
// sequences are moved by their sequence. Killed tweens are dropped here.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Object;
class World;

class TweenRunner {
public:
    explicit TweenRunner(World& world);
    ~TweenRunner();  // kills what is left, without callbacks
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The runner of `world`, made on first use.
    static TweenRunner& Of(World& world);

    // Starts playing a new tween.
    void Add(std::shared_ptr<detail::TweenCore> tween);
    void Update(double scaledDelta, double unscaledDelta);

    // Kills every root tween whose target is `target` (or a component of the game object `target`);
    // returns how many.
    int KillTweensOf(const Object* target, bool complete);
    void KillAll(bool complete);
    // Root tweens not yet killed.
    size_t ActiveCount() const;

private:
    void Sweep();

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;  // creation order
};

// The same for the world of `target` (a game object or component; otherwise the current world).
int KillTweens(const Object* target, bool complete = false);

// Registers a tween made by a shortcut with the world of its target (or the current world) and
// returns its handle.
Tween Launch(std::shared_ptr<detail::TweenCore> tween, Object* target);

}  // namespace engine
