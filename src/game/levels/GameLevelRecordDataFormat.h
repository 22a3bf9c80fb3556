#pragma once
// The per-level best results kept in "lvlRrd.dat", and their stored form: the class names,
// member names, types and order of the platform's object graph are part of the file format.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/serialization/NrbfGraph.h"
#include "game/levels/GameLevelRecordItem.h"

namespace tamblin {

class GameLevelRecordDataFormat {
public:
    // At most one item per level id, in insertion order; nothing when the stored list was null.
    std::optional<std::vector<GameLevelRecordItem>> recordItems;
    int32_t version = 1;

    // The first item with that level id; null also when there is no list.
    const GameLevelRecordItem* GetItemByID(int32_t levelID) const;
    // Replaces the first item with the same level id in place, or appends; creates the list if needed.
    void AddItem(const GameLevelRecordItem& item);
    void RemoveItem(int32_t levelID);

    // The classes a stored graph may hold: this one, its item list and GameLevelRecordItem.
    static const std::vector<engine::NrbfClassLayout>& StoredLayouts();
    engine::NrbfGraph ToGraph() const;
    // Nothing when the root is not a GameLevelRecordDataFormat or the list is malformed.
    static std::optional<GameLevelRecordDataFormat> FromGraph(const engine::NrbfGraph& graph);

    bool operator==(const GameLevelRecordDataFormat&) const = default;
};

}  // namespace tamblin
