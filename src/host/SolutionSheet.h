#pragma once
// The desktop's solution sheet: a panel naming the level and, when the player's own attempt is
// offered, showing its screenshot; otherwise the level's reference solution, when it has one, as
// its strokes in the order they are drawn.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace tamblin::host {

class SolutionSheet {
public:
    struct Page {
        std::string levelName;   // "L007_031"
        int levelOrder = 0;
        bool isWin = false;
        std::string screenshot;  // empty unless the player's attempt is offered
        std::string video;
        std::string ink;
        std::vector<std::vector<engine::Vec2>> strokes;  // the reference solution, world units
    };

    // The id in a level name ("L007_031" -> 31); 0 when the name has none.
    static int LevelIdOf(const std::string& levelName);

    // Fills in the reference solution's strokes unless the player's attempt is shown.
    void Open(Page page);
    void Close() { page_.reset(); }
    const std::optional<Page>& page() const { return page_; }

private:
    std::optional<Page> page_;
};

}  // namespace tamblin::host
