#pragma once
// One cell of a level list: a level order with its place in the list and its stars when built.

#include "game/levels/DifficulityType.h"
#include "game/levels/IScrollGridViewElementData.h"

namespace tamblin {

class LevelCellInfo : public IScrollGridViewElementData {
public:
    // -1 for cells built from a plain range of level orders.
    int ChapterOrdinal = 0;
    // 1-based position in the list the cell was built for.
    int LevelOrdinal = 0;
    int Level = 0;
    int Star = 0;
    DifficulityType Difficulity = DifficulityType::None;

    bool IsPassed() const;
    bool IsLocked() const;
};

}  // namespace tamblin
