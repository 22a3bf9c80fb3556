/*
 * Keeps the per-level results as a flat list keyed by level id and turns it into an NRBF object
 * graph and back. ToGraph writes a root, its list, the list's backing array and the items;
 * FromGraph follows the same references down from the root and gives nothing as soon as one does
 * not fit. Both directions share one layout table, so the member order there is the order in which
 * values are written and read.
 */
#include "game/levels/GameLevelRecordDataFormat.h"

#include <algorithm>
#include <bit>

namespace tamblin {

using engine::NrbfArrayObject;
using engine::NrbfClassLayout;
using engine::NrbfClassObject;
using engine::NrbfGraph;
using engine::NrbfMemberType;
using engine::NrbfNull;
using engine::NrbfRef;
using engine::NrbfValue;

namespace {

// The game's own classes live in this library; the list is the core library's generic list.
constexpr const char* kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kListClass =
    "System.Collections.Generic.List`1[[GameLevelRecordItem, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";

// Positions in the StoredLayouts table; reordering one means reordering the other.
enum LayoutIndex { kRoot, kList, kItem };

// The table is a function-local static, so the layout pointers ToGraph puts into a graph outlive
// the call.
const NrbfClassLayout& Layout(LayoutIndex index) { return GameLevelRecordDataFormat::StoredLayouts()[index]; }

// Grows as the platform's list does when filled item by item, so the files match its own.
int32_t ListCapacity(size_t count) {
    // The next power of two, but at least 4: 3 items give 4, 5 give 8, 8 stay at 8 and 9 give 16.
    return count == 0 ? 0 : static_cast<int32_t>(std::max<size_t>(4, std::bit_ceil(count)));
}

std::optional<GameLevelRecordItem> ItemFrom(const NrbfGraph& graph, int32_t id) {
    const NrbfClassObject* object = graph.ClassById(id, Layout(kItem));
    if (!object) return std::nullopt;
    const auto& m = object->members;
    // Positions follow the kItem members in StoredLayouts; std::get throws if a value holds
    // another type than the one named here.
    return GameLevelRecordItem{std::get<int32_t>(m[0]), std::get<int32_t>(m[1]), std::get<int32_t>(m[2]),
                               std::get<float>(m[3]), std::get<float>(m[4])};
}

}  // namespace

const GameLevelRecordItem* GameLevelRecordDataFormat::GetItemByID(int32_t levelID) const {
    if (!recordItems) return nullptr;
    auto it = std::find_if(recordItems->begin(), recordItems->end(), [&](const auto& i) { return i.levelID == levelID; });
    // Points into the vector, so adding or removing an item can leave it dangling.
    return it == recordItems->end() ? nullptr : &*it;
}

void GameLevelRecordDataFormat::AddItem(const GameLevelRecordItem& item) {
    if (!recordItems) recordItems.emplace();
    auto it = std::find_if(recordItems->begin(), recordItems->end(), [&](const auto& i) { return i.levelID == item.levelID; });
    if (it == recordItems->end()) {
        recordItems->push_back(item);
    } else {
        *it = item;
    }
}

void GameLevelRecordDataFormat::RemoveItem(int32_t levelID) {
    if (!recordItems) return;
    auto it = std::find_if(recordItems->begin(), recordItems->end(), [&](const auto& i) { return i.levelID == levelID; });
    // Later items move up and keep their order; removing the last one leaves an empty list, not an
    // absent one.
    if (it != recordItems->end()) recordItems->erase(it);
}

const std::vector<NrbfClassLayout>& GameLevelRecordDataFormat::StoredLayouts() {
    static const std::vector<NrbfClassLayout> layouts = {
        {"GameLevelRecordDataFormat", kLibrary,
         {{"recordItems", NrbfMemberType::Object, kListClass, ""}, {"version", NrbfMemberType::Int32, "", ""}}},
        {kListClass, "",
         {{"_items", NrbfMemberType::Object, "GameLevelRecordItem[]", kLibrary},
          {"_size", NrbfMemberType::Int32, "", ""},
          {"_version", NrbfMemberType::Int32, "", ""}}},
        {"GameLevelRecordItem", kLibrary,
         {{"levelID", NrbfMemberType::Int32, "", ""},
          {"stars", NrbfMemberType::Int32, "", ""},
          {"lineCount", NrbfMemberType::Int32, "", ""},
          {"lineLength", NrbfMemberType::Single, "", ""},
          {"costTime", NrbfMemberType::Single, "", ""}}},
    };
    return layouts;
}

NrbfGraph GameLevelRecordDataFormat::ToGraph() const {
    enum : int32_t { kRootId = 1, kListId, kArrayId, kFirstItemId };
    NrbfGraph graph;
    graph.root = kRootId;
    // Stays null without a list, while an empty list becomes a real list over an array of length
    // 0, so the two read back differently.
    NrbfValue list = NrbfNull{};
    if (recordItems) {
        list = NrbfRef{kListId};
        auto count = static_cast<int32_t>(recordItems->size());
        // The length is the capacity, while the pairs added below cover just the filled slots: 5
        // items give length 8, indices 0 to 4 and ids 4 to 8.
        NrbfArrayObject array{&Layout(kItem), ListCapacity(recordItems->size()), {}};
        for (int32_t i = 0; i < count; ++i) {
            const GameLevelRecordItem& item = (*recordItems)[static_cast<size_t>(i)];
            array.items.emplace_back(i, kFirstItemId + i);
            graph.objects.emplace(kFirstItemId + i, NrbfClassObject{&Layout(kItem),
                                                                    {item.levelID, item.stars, item.lineCount,
                                                                     item.lineLength, item.costTime}});
        }
        graph.objects.emplace(kArrayId, std::move(array));
        // _version gets the count too, the value a platform list has after that many plain
        // additions.
        graph.objects.emplace(kListId, NrbfClassObject{&Layout(kList), {NrbfRef{kArrayId}, count, count}});
    }
    graph.objects.emplace(kRootId, NrbfClassObject{&Layout(kRoot), {list, version}});
    return graph;
}

std::optional<GameLevelRecordDataFormat> GameLevelRecordDataFormat::FromGraph(const NrbfGraph& graph) {
    const NrbfClassObject* root = graph.ClassById(graph.root, Layout(kRoot));
    if (!root) return std::nullopt;
    GameLevelRecordDataFormat result;
    result.version = std::get<int32_t>(root->members[1]);
    // A null list is valid data and gives a result without a list, unlike the failures below.
    if (std::holds_alternative<NrbfNull>(root->members[0])) return result;
    const NrbfClassObject* list = graph.ClassAt(root->members[0], Layout(kList));
    const NrbfArrayObject* array = list ? graph.ArrayAt(list->members[0]) : nullptr;
    if (!array) return std::nullopt;
    int32_t size = std::get<int32_t>(list->members[1]);
    // The list's first `size` slots must all hold items; null items are not something the game writes.
    if (size < 0 || size > array->length || static_cast<size_t>(size) > array->items.size()) return std::nullopt;
    result.recordItems.emplace();
    for (int32_t i = 0; i < size; ++i) {
        const auto& [index, id] = array->items[static_cast<size_t>(i)];
        // The slot index must equal the position: pairs for slots 0 and 2 with a size of 2 fail at
        // i = 1, where the list would have a hole.
        auto item = index == i ? ItemFrom(graph, id) : std::nullopt;
        if (!item) return std::nullopt;
        result.recordItems->push_back(*item);
    }
    return result;
}

}  // namespace tamblin
