#include "game/levels/GameLevelRecord.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/core/JsonUtil.h"

namespace tamblin {

namespace {

void AddSorted(std::vector<int>& list, int order) {
    if (std::find(list.begin(), list.end(), order) != list.end()) return;
    list.push_back(order);
    std::sort(list.begin(), list.end());
}

bool Contains(const std::vector<int>& list, int order) { return std::find(list.begin(), list.end(), order) != list.end(); }

}  // namespace

GameLevelRecord::GameLevelRecord(DifficulityType difficulity, int startLevelOrder, int maxLevelCount,
                                 std::string prefKey, int unlockNextDifficulityLevel)
    : Difficulity(difficulity),
      StartLevelOrder(startLevelOrder),
      MaxLevelCount(maxLevelCount),
      LastLevelOrder(startLevelOrder + maxLevelCount - 1),
      PrefKey(std::move(prefKey)),
      UnlockNextDifficulityLevel(unlockNextDifficulityLevel) {}

void GameLevelRecord::AddPassedLevelOrder(int order) {
    if (!Item) Item.emplace();
    AddSorted(Item->passedLevelOrders, order);
}

void GameLevelRecord::AddAvailbleOrder(int order) {
    if (!Item) Item.emplace();
    AddSorted(Item->availbleLevelOrders, order);
}

bool GameLevelRecord::IsPassed(int order) const { return Item && Contains(Item->passedLevelOrders, order); }

bool GameLevelRecord::IsAvailble(int order) const { return Item && Contains(Item->availbleLevelOrders, order); }

int GameLevelRecord::MaxPassedLevelOrder() const {
    return Item && !Item->passedLevelOrders.empty() ? Item->passedLevelOrders.back() : 0;
}

int GameLevelRecord::MaxAvailbleLevelOrder() const {
    return Item && !Item->availbleLevelOrders.empty() ? Item->availbleLevelOrders.back() : 0;
}

int GameLevelRecord::PassedCount() const { return Item ? static_cast<int>(Item->passedLevelOrders.size()) : 0; }

std::string GameLevelRecord::ItemToJson(const GameLevelRecordItem& item) {
    nlohmann::ordered_json json;
    json["passedLevelOrders"] = item.passedLevelOrders;
    json["availbleLevelOrders"] = item.availbleLevelOrders;
    return json.dump();
}

std::optional<GameLevelRecord::GameLevelRecordItem> GameLevelRecord::ItemFromJson(const std::string& text) {
    std::optional<nlohmann::json> root = JsonUtil::Parse(text);
    if (!root || !root->is_object()) return std::nullopt;
    // Re-adding one by one restores the sorted, duplicate-free form whatever the text held.
    GameLevelRecordItem item;
    for (const auto& order : JsonUtil::MemberArray(*root, "passedLevelOrders")) AddSorted(item.passedLevelOrders, JsonUtil::ToInt(order));
    for (const auto& order : JsonUtil::MemberArray(*root, "availbleLevelOrders")) AddSorted(item.availbleLevelOrders, JsonUtil::ToInt(order));
    return item;
}

}  // namespace tamblin
