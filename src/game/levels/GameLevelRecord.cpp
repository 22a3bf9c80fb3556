/*
 * Keeps the passed and available level orders of one difficulty and converts them to and from
 * JSON. Both lists stay ascending and free of duplicates, which the binary searches, the maximum
 * lookups and the count depend on. `Item` stays empty until something is added, and queries then
 * answer false or 0. Adding and parsing don't check the range; DropOutOfRange does that as a
 * separate step.
 */
#include "game/levels/GameLevelRecord.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/core/JsonUtil.h"

namespace tamblin {

namespace {

void AddSorted(std::vector<int>& list, int order) {
    // Finds the first entry not below `order`. With 3, 5, 9, adding 7 inserts before the 9, and
    // adding 5 changes nothing.
    auto at = std::lower_bound(list.begin(), list.end(), order);
    if (at == list.end() || *at != order) list.insert(at, order);
}

bool Contains(const std::vector<int>& list, int order) { return std::binary_search(list.begin(), list.end(), order); }

// The orders of a stored array, ascending without duplicates, in one sort however long it is.
std::vector<int> SortedOrders(const nlohmann::json& orders) {
    std::vector<int> list;
    list.reserve(orders.size());
    for (const auto& order : orders) list.push_back(JsonUtil::ToInt(order));
    std::sort(list.begin(), list.end());
    // std::unique merges only neighbouring equals, so the sort must come first.
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

}  // namespace

// The last order is inclusive: a start of 101 with 50 levels ends at 150. It is computed from the
// parameters, so member order doesn't matter.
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
    // The list is ascending, so its last entry is the highest; 0 stands for none passed.
    return Item && !Item->passedLevelOrders.empty() ? Item->passedLevelOrders.back() : 0;
}

int GameLevelRecord::MaxAvailbleLevelOrder() const {
    return Item && !Item->availbleLevelOrders.empty() ? Item->availbleLevelOrders.back() : 0;
}

int GameLevelRecord::DropOutOfRange() {
    if (!Item) return 0;
    int dropped = 0;
    for (std::vector<int>* list : {&Item->passedLevelOrders, &Item->availbleLevelOrders}) {
        // std::remove_if keeps the remaining orders in sequence, so no new sort is needed.
        auto kept = std::remove_if(list->begin(), list->end(), [this](int order) { return !IsInRange(order); });
        // Counted before the erase invalidates `kept`. An order dropped from both lists counts
        // twice.
        dropped += static_cast<int>(list->end() - kept);
        list->erase(kept, list->end());
    }
    return dropped;
}

int GameLevelRecord::PassedCount() const { return Item ? static_cast<int>(Item->passedLevelOrders.size()) : 0; }

std::string GameLevelRecord::ItemToJson(const GameLevelRecordItem& item) {
    // ordered_json writes keys in the order they are added, where plain json would sort them by
    // name.
    nlohmann::ordered_json json;
    json["passedLevelOrders"] = item.passedLevelOrders;
    json["availbleLevelOrders"] = item.availbleLevelOrders;
    return json.dump();
}

std::optional<GameLevelRecord::GameLevelRecordItem> GameLevelRecord::ItemFromJson(const std::string& text) {
    std::optional<nlohmann::json> root = JsonUtil::Parse(text);
    // Text that isn't JSON, or isn't an object, gives no item, which callers can tell apart from
    // an item with empty lists.
    if (!root || !root->is_object()) return std::nullopt;
    // Sorting restores the ascending, duplicate-free form whatever the text held.
    GameLevelRecordItem item;
    item.passedLevelOrders = SortedOrders(JsonUtil::MemberArray(*root, "passedLevelOrders"));
    item.availbleLevelOrders = SortedOrders(JsonUtil::MemberArray(*root, "availbleLevelOrders"));
    return item;
}

}  // namespace tamblin
