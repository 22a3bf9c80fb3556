#pragma once
// The ink spent on attempts at one level that ended without a win, kept for the level-finish
// analytics of the win that follows. One per process, in memory only.

#include <string>

namespace tamblin {

class LevelInkData {
public:
    // The process's log; the first call creates it.
    static LevelInkData& Instance();

    int currentLevel = 0;        // level order the log is about; 0 when empty
    int currentConsumedInk = 0;  // ink spent on unfinished attempts at that level
    int retryCount = 0;          // unfinished attempts at that level

    // A lost or abandoned attempt was left: adds to the log of the same level, or starts a new one.
    void RecordUnfinishedLevel(int level, int ink);
    // A failure: a failure at another level starts an empty log for it.
    void RecordFailLevel(int level);
    void Clear();
    // "{ink}@{attempts}" with this attempt counted; "0@1" for a level the log is not about.
    std::string GetWastedInkLog(int level) const;
};

}  // namespace tamblin
