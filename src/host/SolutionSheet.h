#pragma once
// The desktop's solution sheet: a panel naming the level and, when the player's own attempt is
// offered, showing its screenshot.

#include <optional>
#include <string>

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
    };

    void Open(Page page);
    void Close() { page_.reset(); }
    const std::optional<Page>& page() const { return page_; }

private:
    std::optional<Page> page_;
};

}  // namespace tamblin::host
