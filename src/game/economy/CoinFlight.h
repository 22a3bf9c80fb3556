#pragma once
// Reward coins flying to the coin counter: clones of a coin image pop up, stagger off along curved
// paths to the target and are destroyed on landing, while the coins are credited part-way through.
// The four dialogs that grant coins differ only in the settings below. Runs on real time.

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace tamblin {

class CoinFlight {
public:
    struct Settings {
        int (*spriteCount)(int coins);  // how many coins fly for an amount
        double pathTime;                // seconds along the path
        bool pathAfterScaleUp;          // the path starts when the pop-up ends rather than with it
        double stagger;                 // coin i starts stagger * i * (i + 1) / 2 after the first
        double creditAt;                // seconds from the start to the credit step
        bool collectSound;              // the credit plays the collect sound
        double firstCoinAt = 0.01;      // seconds from the start to the first coin's start
    };
    static const Settings ResultPage;
    static const Settings Shop;
    static const Settings WelcomeBack;
    static const Settings ChallengeResult;

    static constexpr double StartInterval = 0.01;
    static constexpr double ScaleUpTime = 0.3;
    static constexpr float StartScale = 0.01f;
    static constexpr float SidewaysJitter = 0.6f;  // world units either way

    // The flight of `coins` from clones of `source` (parented to `container`) to `target`, with
    // `credit` run at the credit time. The sequence plays at once; killing it stops the flight
    // without running the steps still ahead, the credit among them.
    static engine::Sequence Fly(const Settings& settings, const engine::GameObject& source, engine::GameObject& container,
                                const engine::Transform& target, int coins, std::function<void()> credit);

    // When coin i (from 0) starts, counted from the first.
    static double StartOf(const Settings& settings, int i) { return settings.stagger * i * (i + 1) / 2.0; }
};

}  // namespace tamblin
