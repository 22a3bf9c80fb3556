#pragma once
// The progress of one difficulty: its range of level orders and the sorted lists of passed and
// available (unlocked) orders in it.

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/DifficulityType.h"

namespace tamblin {

class GameLevelRecord {
public:
    // The two order lists; both stay ascending without duplicates.
    struct GameLevelRecordItem {
        std::vector<int> passedLevelOrders;
        std::vector<int> availbleLevelOrders;
    };

    static constexpr int Never = INT_MAX;

    GameLevelRecord(DifficulityType difficulity, int startLevelOrder, int maxLevelCount, std::string prefKey,
                    int unlockNextDifficulityLevel);

    DifficulityType Difficulity;
    int StartLevelOrder;
    int MaxLevelCount;
    int LastLevelOrder;
    std::string PrefKey;
    // The order whose passing opens the next difficulty; Never for none.
    int UnlockNextDifficulityLevel;
    // Created empty on the first addition.
    std::optional<GameLevelRecordItem> Item;

    bool IsInRange(int order) const { return StartLevelOrder <= order && order <= LastLevelOrder; }

    // No range check: the caller decides which orders belong here.
    void AddPassedLevelOrder(int order);
    void AddAvailbleOrder(int order);
    bool IsPassed(int order) const;
    bool IsAvailble(int order) const;
    // 0 when nothing is passed / available.
    int MaxPassedLevelOrder() const;
    int MaxAvailbleLevelOrder() const;
    int PassedCount() const;
    // Removes the orders outside this record's range from both lists; how many went.
    int DropOutOfRange();

    // The item as stored: {"passedLevelOrders":[...],"availbleLevelOrders":[...]}, no whitespace.
    static std::string ItemToJson(const GameLevelRecordItem& item);
    // Any JSON object is accepted; missing members give empty lists. Nothing for other text.
    static std::optional<GameLevelRecordItem> ItemFromJson(const std::string& text);
};

}  // namespace tamblin
