#pragma once
// A level's reference solution ("Solutions/Level{id}"): the strokes that win it, in world units,
// with their timing, the stars they must earn and how long to play.
//
//   {"level": 12, "stars": 3, "frames": 900,
//    "strokes": [{"frame": 30, "points": [[-2.0, 1.0], [-1.5, 1.0], [-1.0, 1.1]]}]}
//
// "level" is the level id. A challenge level's solution names it by "challenge" (its challenge
// level id) in place of "level" and has no "stars": a round is won or lost. Frames count from the first frame that starts with the level scene
// loaded (frame 0). A stroke puts the finger down at its first point on its "frame", moves it to
// the next point on each frame after, and lifts it at the last point on the frame after that, so a
// stroke of n points lasts n + 1 frames. Strokes come in time order and one at a time: a stroke
// starts after the one before has lifted. "frames" is how many frames of the level to play; every
// stroke has lifted before it ends. "stars" (1 to 3) is the rating the solution must earn. Nothing
// else may appear in the file.
//
//   {"challenge": 3, "frames": 600, "strokes": [...]}

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace tamblin {

struct SolutionStroke {
    int frame = 0;
    std::vector<engine::Vec2> points;  // world units, one a frame

    int liftFrame() const { return frame + static_cast<int>(points.size()); }
};

struct Solution {
    int level = 0;           // level id, or challenge level id
    bool challenge = false;  // a challenge level's
    int stars = 0;           // 0 for a challenge level
    int frames = 0;
    std::vector<SolutionStroke> strokes;

    // Nothing, with the reason in `error`, when the file cannot be read or is not a solution.
    static std::optional<Solution> Load(const std::filesystem::path& path, std::string& error);
    static std::optional<Solution> Parse(const std::string& text, std::string& error);
    // The scene the solution plays: "Level12" or "Challenge3".
    std::string SceneName() const;
    // The file's text: one stroke a line, points rounded to a thousandth of a unit.
    std::string Dump() const;
};

}  // namespace tamblin
