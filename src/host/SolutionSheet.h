#pragma once
// The desktop's solution sheet: a panel naming the level and, when the player's own attempt is
// offered, showing its screenshot; otherwise the level's reference solution, when it has one, as
// its strokes in the order they are drawn over the level's picture.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace tamblin::host {

class SolutionSheet {
public:
    // The part of the world a level's picture ("Screenshots/{id}") shows, in world units: the play
    // area of a 9:16 window, as tools/art/make_thumbnails.py cuts it out.
    struct PictureView {
        float left, right, bottom, top;
        float width() const { return right - left; }
        float height() const { return top - bottom; }
    };
    static constexpr PictureView LevelPictureView{-5.4f, 5.4f, -6.48f, 5.7f};

    struct Page {
        std::string levelName;   // "L007_031"
        int levelOrder = 0;
        bool isWin = false;
        std::string screenshot;  // empty unless the player's attempt is offered
        std::string video;
        std::string ink;
        std::vector<std::vector<engine::Vec2>> strokes;  // the reference solution, world units
        std::string picture;     // the level's picture the strokes are drawn over; empty if none
    };

    // The id in a level name ("L007_031" -> 31); 0 when the name has none.
    static int LevelIdOf(const std::string& levelName);

    // Fills in the reference solution's strokes and the level's picture unless the player's attempt
    // is shown.
    void Open(Page page);
    void Close() { page_.reset(); }
    // Whether the open page offers the player's replay and its file is there.
    bool HasReplay() const;
    // Hands the page's replay to `play`.
    void PlayReplay() const;
    const std::optional<Page>& page() const { return page_; }

    // What plays a replay file (the host's video player); set by the host.
    std::function<void(const std::string&)> play;

private:
    std::optional<Page> page_;
};

}  // namespace tamblin::host
