/*
 * Covers recorded solutions from their JSON text to the touches they produce in a running level.
 * The SolutionFile tests check reading, writing and refusing, and SolutionShaking checks the
 * shifted and delayed replays made from a solution. SolutionPlayback runs one in a world: a
 * SolutionPlayer sends the strokes as touches, and the TouchLog component turns those back into
 * world points through the camera. The log is a static list that outlasts each world, so it must
 * be cleared before each run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/EngineComponents.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "game/levels/Solution.h"
#include "game/levels/SolutionPerturbation.h"
#include "game/levels/SolutionPlayer.h"
#include "levelscene/AssetFixture.h"

namespace tamblin::levelscene_test {
namespace {

TEST(SolutionFile, ReadsLevelStarsFramesAndStrokes) {
    std::string error;
    auto s = Solution::Parse(R"({"level": 12, "stars": 2, "frames": 300,
        "strokes": [{"frame": 0, "points": [[-2, 1], [-1.5, 1.25]]}, {"frame": 3, "points": [[0, 0]]}]})", error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->level, 12);
    EXPECT_EQ(s->stars, 2);
    EXPECT_EQ(s->frames, 300);
    ASSERT_EQ(s->strokes.size(), 2u);
    // A stroke takes one frame for each point and lifts on the frame after the last: frame 0 plus
    // 2 points gives 2.
    EXPECT_EQ(s->strokes[0].liftFrame(), 2);
    EXPECT_EQ(s->strokes[0].points[1].y, 1.25f);
    EXPECT_EQ(s->strokes[1].frame, 3);
}

TEST(SolutionFile, ADumpReadsBackAsTheSameSolution) {
    // The value -0.0004 is there for the rounding: it lies nearer to 0 than to -0.001, so it comes
    // back as zero.
    Solution s{.level = 7, .stars = 2, .frames = 90,
               .strokes = {{.frame = 3, .points = {{-1.25f, 0.5f}, {0.0f, -0.0004f}}}, {.frame = 10, .points = {{2.0f, 1.0f}}}}};
    std::string error;
    auto read = Solution::Parse(s.Dump(), error);
    ASSERT_TRUE(read) << error << "\n" << s.Dump();
    // Values are rounded in the first dump, so dumping what was read back has to give the same
    // text again.
    EXPECT_EQ(read->Dump(), s.Dump());
    ASSERT_EQ(read->strokes.size(), 2u);
    EXPECT_EQ(read->strokes[1].frame, 10);
    EXPECT_EQ(read->strokes[0].points[0].x, -1.25f);
    EXPECT_EQ(read->strokes[0].points[1].y, 0.0f) << "rounded to a thousandth";
}

TEST(SolutionShaking, EveryReplayMovesEachStrokeTheFullShiftAndStartsItAtMostTwoFramesLate) {
    // The second stroke starts right after the first lifts, so a late first stroke pushes it on.
    Solution s{.level = 1, .stars = 3, .frames = 40,
               .strokes = {{.frame = 5, .points = {{0, 0}, {1, 0}, {2, 0}}}, {.frame = 9, .points = {{0, 1}, {0, 2}}}}};
    std::vector<engine::Vec2> firstShifts;
    for (int r = 0; r < SolutionPerturbation::kReplays; ++r) {
        SCOPED_TRACE(r);
        const Solution shaken = SolutionPerturbation::Replay(s, r);
        EXPECT_EQ(shaken.Dump(), SolutionPerturbation::Replay(s, r).Dump()) << "the same replay is the same";
        std::string error;
        // Parsing applies the rules on overlapping strokes and on the last lift, so this catches a
        // delay that breaks the timing of the solution.
        EXPECT_TRUE(Solution::Parse(shaken.Dump(), error)) << error << ": a shaken replay is a solution that plays";
        ASSERT_EQ(shaken.strokes.size(), 2u);
        for (size_t k = 0; k < 2; ++k) {
            const engine::Vec2 shift = shaken.strokes[k].points[0] - s.strokes[k].points[0];
            EXPECT_NEAR(shift.Length(), SolutionPerturbation::kMaxShift, 1e-3);
            for (size_t p = 0; p < s.strokes[k].points.size(); ++p) {
                const engine::Vec2 moved = shaken.strokes[k].points[p] - s.strokes[k].points[p];
                EXPECT_NEAR(engine::Vec2::Distance(moved, shift), 0.0f, 2e-3) << "the stroke moves as a whole";
            }
        }
        firstShifts.push_back(shaken.strokes[0].points[0] - s.strokes[0].points[0]);
        const int delay = shaken.strokes[0].frame - s.strokes[0].frame;
        EXPECT_GE(delay, 0);
        EXPECT_LE(delay, SolutionPerturbation::kMaxDelay);
        // The first stroke has 3 points from frame 5, so without a delay it lifts on 8 and the
        // second stroke can start on 9. If the first is 2 frames late, it lifts on 10 and the
        // second has to move to at least 11.
        EXPECT_GT(shaken.strokes[1].frame, shaken.strokes[0].liftFrame());
        EXPECT_LE(shaken.strokes[1].frame, shaken.strokes[0].liftFrame() + 1 + SolutionPerturbation::kMaxDelay);
        // The length grows by the same amount in each replay, whatever delay its strokes got.
        EXPECT_EQ(shaken.frames, s.frames + SolutionPerturbation::kMaxDelay);
    }
    // The replays go round the circle: opposite replays move the first stroke opposite ways.
    for (int r = 0; r < SolutionPerturbation::kReplays / 2; ++r) {
        const engine::Vec2 sum = firstShifts[r] + firstShifts[r + SolutionPerturbation::kReplays / 2];
        EXPECT_NEAR(sum.Length(), 0.0f, 2e-3) << r;
    }
}

TEST(SolutionFile, RefusesWhatCannotBePlayed) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each error is only part of the message, as it is looked up with find. Messages count strokes
    // from 1. In the overlap case the first stroke covers frames 0 and 1 and lifts on 2, so a
    // second stroke on 2 is too early. In the last case two points from frame 1 lift on 3, while 3
    // frames are numbered 0 to 2.
    const Case cases[] = {
        {"[]", "not a JSON object"},
        {R"({"stars": 3, "frames": 9, "strokes": []})", "integer \"level\""},
        {R"({"level": 0, "stars": 3, "frames": 9, "strokes": []})", "integer \"level\" of at least 1"},
        {R"({"level": 1, "stars": 4, "frames": 9, "strokes": []})", "must be 1, 2 or 3"},
        {R"({"level": 1, "stars": 3, "frames": 0, "strokes": []})", "\"frames\" of at least 1"},
        {R"({"level": 1, "stars": 3, "frames": 9})", "list of \"strokes\""},
        {R"({"level": 1, "stars": 3, "frames": 9, "strokes": [], "note": 1})", "unknown entry \"note\""},
        {R"({"level": 1, "stars": 3, "frames": 9, "strokes": [{"frame": -1, "points": [[0, 0]]}]})", "stroke 1 needs an integer \"frame\""},
        {R"({"level": 1, "stars": 3, "frames": 9, "strokes": [{"frame": 1, "points": []}]})", "stroke 1 needs a list of \"points\""},
        {R"({"level": 1, "stars": 3, "frames": 9, "strokes": [{"frame": 1, "points": [[0, 0, 0]]}]})", "stroke 1 has a point that is not [x, y]"},
        {R"({"level": 1, "stars": 3, "frames": 9, "strokes": [{"frame": 1, "points": [[0, "a"]]}]})", "stroke 1 has a point that is not [x, y]"},
        {R"({"level": 1, "stars": 3, "frames": 9, "strokes": [{"frame": 0, "points": [[0, 0], [1, 1]]},
                                                               {"frame": 2, "points": [[0, 0]]}]})",
         "stroke 2 starts before the one before it has lifted"},
        {R"({"level": 1, "stars": 3, "frames": 3, "strokes": [{"frame": 1, "points": [[0, 0], [1, 1]]}]})",
         "the last stroke lifts after the solution's 3 frames"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Solution::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

// Keeps every touch the world applied, with the level frame it came on.
class TouchLog : public engine::Component {
public:
    struct Entry {
        int frame;
        engine::TouchPhase phase;
        engine::Vec3 world;
    };
    static inline std::vector<Entry> entries;
    int frame = 0;
    // Touches are stored before the count goes up, so those seen in the first Update carry frame
    // 0. Positions are converted at once, while this frame's camera and screen size are in place.
    void Update() override {
        for (const engine::Touch& t : gameObject().world().input().touches()) {
            engine::Vec3 w = engine::Camera::main()->ScreenToWorldPoint({t.position.x, t.position.y, 0.0f});
            entries.push_back({frame, t.phase, w});
        }
        ++frame;
    }
};

class SolutionPlayback : public AssetFixture {
protected:
    SolutionPlayback() {
        engine::RegisterEngineComponents();
        engine::ComponentRegistry::Register<TouchLog>("TouchLog");
        TouchLog::entries.clear();
        Write("Scenes/Waiting.json", R"({"objects": []})");
        // The camera stands off the origin at (1, 2), so playback that left out its position would
        // miss the expected points.
        Write("Scenes/Level7.json", R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [1, 2, -10],
             "components": [{"type": "Camera", "orthographicSize": 6}]},
            {"name": "Log", "components": [{"type": "TouchLog"}]}]})");
    }
    ~SolutionPlayback() override {
        // The screen size is static and the test changes it, so the default is put back for the
        // tests that follow.
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        TouchLog::entries.clear();
    }
};

TEST_F(SolutionPlayback, StrokesArriveAtTheirWorldPointsOnTheirFramesWhateverTheScreen) {
    std::string error;
    auto solution = Solution::Parse(R"({"level": 7, "stars": 3, "frames": 20,
        "strokes": [{"frame": 2, "points": [[-1, 0.5], [0, 0.75], [1.5, 1]]}, {"frame": 6, "points": [[3, -2]]}]})", error);
    ASSERT_TRUE(solution) << error;
    // One tall and one wide screen: the touch positions on them differ, the world points must not.
    for (auto [width, height] : {std::pair{540, 960}, std::pair{900, 600}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TouchLog::entries.clear();
        engine::Screen::SetSize(width, height);
        engine::World world;
        ASSERT_TRUE(world.scenes().LoadScene("Waiting"));
        // The player is made while another scene is on, so it has to notice for itself when Level7
        // comes in.
        SolutionPlayer player(world, *solution);
        world.RunFrames(5);  // nothing is played before the level is on
        EXPECT_EQ(player.levelFrames(), 0);
        world.scenes().LoadSceneAsync("Level7");
        world.RunFrames(12);

        using P = engine::TouchPhase;
        struct Expected {
            int frame;
            P phase;
            float x, y;
        };
        // Three points give four events: Began on the first, Moved on the other two, and Ended one
        // frame later at the last point again. The second stroke has a single point, so it goes
        // from Began on 6 to Ended on 7 with no Moved.
        const std::vector<Expected> expected = {{2, P::Began, -1, 0.5f}, {3, P::Moved, 0, 0.75f}, {4, P::Moved, 1.5f, 1},
                                                {5, P::Ended, 1.5f, 1},  {6, P::Began, 3, -2},     {7, P::Ended, 3, -2}};
        // The log's own frame count starts on the frame the scene came in, one before the player's.
        ASSERT_EQ(TouchLog::entries.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(TouchLog::entries[i].frame - 1, expected[i].frame) << i;
            EXPECT_EQ(TouchLog::entries[i].phase, expected[i].phase) << i;
            EXPECT_NEAR(TouchLog::entries[i].world.x, expected[i].x, 1e-4) << i;
            EXPECT_NEAR(TouchLog::entries[i].world.y, expected[i].y, 1e-4) << i;
        }
    }
}

}  // namespace
}  // namespace tamblin::levelscene_test
