/*
 * Checks that the counter writes the total of the recorded stars into a label, both when it starts
 * and when `SetStars` is called. The totals come from saved records measured against a catalogue,
 * so the catalogue is installed before any counter runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "game/core/CPlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/gameplay/StarCounter.h"
#include "levels/ProgressFixture.h"

namespace tamblin {
namespace {

class StarCounterTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // Seventeen chapters of ten levels make 170 in all, so order 171 in the last case lies
        // past the end and its stars are not counted: 3 + 3 = 6, not 9.
        UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    }
    engine::World world;
};

TEST_F(StarCounterTest, ShowsTheStarsCollectedWhenItStarts) {
    struct Case { std::vector<std::pair<int, int>> stars; std::string shown; };
    for (const Case& c : {Case{{}, "0"}, Case{{{1, 3}, {2, 2}}, "5"}, Case{{{1, 3}, {170, 3}, {171, 3}}, "6"}}) {
        // Without this the two stars of level 2 would carry over and the last case would show 8.
        CPlayerPrefs::DeleteAll();
        for (auto [order, stars] : c.stars) GameRecord::SetStarsInLevel(order, stars);
        engine::GameObject* object = world.CreateGameObject("Stars");
        engine::Text* label = object->AddComponent<engine::Text>();
        // No label is assigned, so the counter falls back on the text of its own object.
        object->AddComponent<StarCounter>();
        world.RunFrames(1);
        EXPECT_EQ(label->text, c.shown);
        world.Destroy(object);
    }
}

TEST_F(StarCounterTest, WritesIntoTheAssignedLabelOrDoesNothingWithoutOne) {
    GameRecord::SetStarsInLevel(4, 2);
    engine::Text* other = world.CreateGameObject("Label")->AddComponent<engine::Text>();
    engine::GameObject* object = world.CreateGameObject("Counter");
    engine::Text* own = object->AddComponent<engine::Text>();
    // A marker that shows whether the counter touched its own text although another label was
    // assigned.
    own->text = "unset";
    StarCounter* counter = object->AddComponent<StarCounter>();
    counter->countText = other;
    // Has neither an assigned label nor a text of its own, and must get through both its start and
    // a direct call.
    StarCounter* bare = world.CreateGameObject("Bare")->AddComponent<StarCounter>();
    world.RunFrames(1);
    EXPECT_EQ(other->text, "2");
    EXPECT_EQ(own->text, "unset");

    GameRecord::SetStarsInLevel(5, 3);
    counter->SetStars();
    bare->SetStars();
    // The total is taken afresh from the records: 2 + 3.
    EXPECT_EQ(other->text, "5");
}

}  // namespace
}  // namespace tamblin
