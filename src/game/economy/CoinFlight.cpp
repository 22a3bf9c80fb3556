/*
 * Builds one sequence that holds a short sub-sequence per flying coin plus a single credit step.
 * Fly clones the source image, gives each clone a pop-up and a curved path, and staggers the
 * starts by the chosen settings. The credit runs at its own fixed time, independent of how many
 * coins were cloned or have landed.
 */
#include "game/economy/CoinFlight.h"

#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameRandom.h"
#include "game/core/GetMovePath.h"
#include "game/economy/UserStrategy.h"

namespace tamblin {

// The first coin starts at 0.01 s, leaves after the 0.3 s pop-up and lands at 1.11 s, so the
// credit at 0.8 s comes before the first landing.
const CoinFlight::Settings CoinFlight::ResultPage{&UserStrategy::CalculateAnimCoinsFinishPage, 0.8, true, 0.03, 0.8, true};
// Here the path starts with the pop-up, so the first coin lands at 0.81 s, just after the credit.
const CoinFlight::Settings CoinFlight::Shop{&UserStrategy::CalculateAnimCoins, 0.8, false, 0.03, 0.8, true};
// The welcome-back coins start once the dialog's panel has slid away.
const CoinFlight::Settings CoinFlight::WelcomeBack{&UserStrategy::CalculateAnimCoins, 0.5, false, 0.03, 1.6, false, 0.5};
const CoinFlight::Settings CoinFlight::ChallengeResult{&UserStrategy::CalculateAnimCoins, 0.8, false, 0.05, 0.8, true};

namespace {


}  // namespace

engine::Sequence CoinFlight::Fly(const Settings& settings, const engine::GameObject& source, engine::GameObject& container,
                                 const engine::Transform& target, int coins, std::function<void()> credit) {
    engine::World& world = container.world();
    engine::Sequence flight = engine::MakeSequence(world);
    flight.AppendInterval(StartInterval);
    // The number of images, not the amount: the credit step covers the whole amount whatever this
    // returns.
    const int count = settings.spriteCount(coins);
    // Landed coins go at once; whatever is still in the air goes when the flight ends or is killed.
    auto clones = std::make_shared<std::vector<engine::Ref<engine::GameObject>>>();
    std::uniform_real_distribution<float> sideways(-SidewaysJitter, SidewaysJitter);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* coin = engine::Prefabs::Instantiate(source, &container);
        // A failed clone ends the loop only; the credit below is still scheduled.
        if (!coin) break;
        clones->push_back(coin);
        engine::Transform& t = coin->transform();
        engine::Vec3 at = source.transform().position();
        at.x += sideways(GameRandom::Engine());
        t.SetPosition(at);
        t.SetRotation(source.transform().rotation());
        t.SetLocalScale({StartScale, StartScale, StartScale});
        // Switched on after it is placed and shrunk, so a clone of an inactive source also becomes
        // active, already in position.
        coin->SetActive(true);
        auto path = GetMovePath::GetDiamondMovePath(at, target.position(), ParticleMoveType::LeftUp);

        engine::Sequence one = engine::MakeSequence(world);
        one.Append(engine::TweenScale(t, 1.0f, ScaleUpTime));
        one.Insert(settings.pathAfterScaleUp ? ScaleUpTime : 0.0, engine::TweenPath(t, std::move(path), settings.pathTime));
        one.OnComplete([landed = engine::Ref<engine::GameObject>(coin), &world] { world.Destroy(landed.get()); });
        // With a stagger of 0.03 the coins start 0, 0.03, 0.09 and 0.18 s after the first, each
        // gap 0.03 s longer than the last.
        flight.Insert(settings.firstCoinAt + StartOf(settings, i), one);
    }
    flight.InsertCallback(settings.creditAt, std::move(credit));
    flight.OnKill([clones, &world] {
        for (const auto& clone : *clones) world.Destroy(clone.get());
    });
    flight.SetUpdate(true);
    return flight;
}

}  // namespace tamblin
