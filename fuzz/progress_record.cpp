// Fuzz target for the stored progress summary ("usr_all_level", JSON text): any text is read as
// a record item or refused; what reads is ascending without duplicates, writes out and reads back
// the same, and, kept to the range of the whole game, stays within it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Check.h"
#include "JsonMutator.h"
#include "game/levels/GameLevelRecord.h"

namespace {

using tamblin::GameLevelRecord;

bool Ascending(const std::vector<int>& list) { return std::adjacent_find(list.begin(), list.end(), std::greater_equal<int>()) == list.end(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto item = GameLevelRecord::ItemFromJson(std::string(reinterpret_cast<const char*>(data), size));
    if (!item) return 0;
    fuzz::Check(Ascending(item->passedLevelOrders) && Ascending(item->availbleLevelOrders));
    std::string stored = GameLevelRecord::ItemToJson(*item);
    auto again = GameLevelRecord::ItemFromJson(stored);
    fuzz::Check(again && again->passedLevelOrders == item->passedLevelOrders &&
                again->availbleLevelOrders == item->availbleLevelOrders);

    GameLevelRecord all(tamblin::DifficulityType::All, 1, 170, "usr_all_level", GameLevelRecord::Never);
    all.Item = std::move(*item);
    all.DropOutOfRange();
    fuzz::Check(all.MaxPassedLevelOrder() <= 170 && all.MaxAvailbleLevelOrder() <= 170);
    for (int order : all.Item->passedLevelOrders) fuzz::Check(all.IsInRange(order) && all.IsPassed(order));
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    static const std::vector<std::string> names = {"passedLevelOrders", "availbleLevelOrders"};
    return fuzz::MutateJson(data, size, maxSize, seed, names);
}
