/*
 * Checks the row of stars shown for a result and the sprite choice of a single star. The row is
 * built by hand in an inactive object and then woken, so that the area finds its lists complete.
 * Time moves only through `RunFrames`, at 60 frames a second, which lets the test stop between the
 * landing of the third star and the callback.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/Star.h"
#include "game/gameplay/StarArea.h"

namespace tamblin {
namespace {

class StarAreaTest : public ::testing::Test {
protected:
    // An area of three stars of scale 0.8, built before it wakes, as a scene would build it.
    StarArea* MakeArea() {
        engine::GameObject* area = world.CreateGameObject("Stars");
        // Components added under an inactive object do not wake yet; waking now would show the
        // area empty lists.
        area->SetActive(false);
        auto* component = area->AddComponent<StarArea>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* star = world.CreateGameObject("Star", area);
            // The stars stand at x = 0, 150 and 300, so each has its own resting place to return
            // to.
            star->AddComponent<engine::RectTransform>()->anchoredPosition = {150.0f * static_cast<float>(i), 0.0f};
            star->transform().SetLocalScale({0.8f, 0.8f, 1.0f});
            component->stars.emplace_back(star->AddComponent<engine::Image>());
            engine::GameObject* burst = world.CreateGameObject("Burst", area);
            auto* particles = burst->AddComponent<engine::ParticleBurst>();
            particles->playOnAwake = false;
            // Bursts start switched off, so finding one active later proves that the animation
            // turned it on.
            burst->SetActive(false);
            component->starParticleSystems.emplace_back(particles);
        }
        area->SetActive(true);
        return component;
    }

    engine::World world;
};

TEST_F(StarAreaTest, OnlyAFullRowRunsTheCallbackATenthAfterTheThirdBurst) {
    for (int count = 0; count <= 3; ++count) {
        StarArea* area = MakeArea();
        // Waking the area hides the stars, even before a count is set.
        for (auto& star : area->stars) EXPECT_FALSE(star->gameObject().activeSelf());
        area->SetStarCount(count);
        int calls = 0;
        area->PlayAppearAnimation([&calls] { ++calls; });
        world.RunFrames(27);  // 0.45 s: the third star has landed at 0.4 s
        // The callback is due at 0.4 + 0.1 = 0.5 s, frame 30, so at frame 27 the burst is playing
        // and nothing has been called.
        if (count == 3) {
            EXPECT_TRUE(area->starParticleSystems[2]->isPlaying());
            EXPECT_EQ(calls, 0);
        }
        // Brings the total to 60 frames, one second, well past the callback; a shorter row must
        // still not have called it.
        world.RunFrames(33);
        EXPECT_EQ(calls, count == 3 ? 1 : 0) << count << " stars";
        for (int i = 0; i < 3; ++i) {
            engine::Image& star = *area->stars[static_cast<size_t>(i)];
            EXPECT_EQ(star.gameObject().activeSelf(), i < count);
            if (i >= count) continue;
            EXPECT_FLOAT_EQ(star.color.a, 1.0f);
            // The animation must end at the scale the scene gave the star, 0.8, and not at 1.
            EXPECT_NEAR(star.transform().localScale().x, 0.8f, 1e-4f);
            EXPECT_NEAR(star.rectTransform().anchoredPosition.x, 150.0f * static_cast<float>(i), 1e-3f);
            EXPECT_TRUE(area->starParticleSystems[static_cast<size_t>(i)]->gameObject().activeSelf());
        }
        world.Destroy(&area->gameObject());
        // The area is taken down while `calls` is still in scope, as the callback holds a
        // reference to it.
        world.RunFrames(1);
    }
}

TEST_F(StarAreaTest, StarsShowTheFilledOrTheEmptySprite) {
    engine::GameObject* object = world.CreateGameObject("Star");
    object->AddComponent<engine::RectTransform>();
    auto* image = object->AddComponent<engine::Image>();
    auto* star = object->AddComponent<Star>();
    star->statImage = image;
    star->sprites = {"Image/star_full", "Image/star_empty"};
    // True picks the second sprite, here the empty star, and false the first, so the flag runs
    // against what the order of the list suggests.
    star->SetStat(true);
    EXPECT_EQ(image->sprite, "Image/star_empty");
    star->SetStat(false);
    EXPECT_EQ(image->sprite, "Image/star_full");
}

}  // namespace
}  // namespace tamblin
