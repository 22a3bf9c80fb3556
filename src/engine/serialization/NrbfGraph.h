#pragma once
// The object graph of a binary record stream (MS-NRBF), in a neutral form: class layouts that a
// program accepts, and the objects read from or to be written into a stream.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

enum class NrbfMemberType { Int32, Single, Object };

struct NrbfMemberLayout {
    std::string name;
    NrbfMemberType type = NrbfMemberType::Int32;
    // Object members only: the referenced class, or its element class + "[]" for an array,
    // and the library holding it (empty for the core library).
    std::string typeName;
    std::string library;
};

// One class as it appears in a stream: its full name, its library (empty for the core library)
// and its members in stored order.
struct NrbfClassLayout {
    std::string name;
    std::string library;
    std::vector<NrbfMemberLayout> members;
};

struct NrbfNull {};
struct NrbfRef {
    int32_t id = 0;
};
using NrbfValue = std::variant<NrbfNull, int32_t, float, NrbfRef>;

struct NrbfClassObject {
    const NrbfClassLayout* layout = nullptr;  // points into the caller's layouts
    std::vector<NrbfValue> members;           // one per layout member
};

// A single-dimension array of class instances. Only the elements that are not null are kept,
// as (index, object id) in ascending index order, so a long run of nulls costs nothing.
struct NrbfArrayObject {
    const NrbfClassLayout* element = nullptr;
    int32_t length = 0;
    std::vector<std::pair<int32_t, int32_t>> items;
};

using NrbfObject = std::variant<NrbfClassObject, NrbfArrayObject>;

struct NrbfGraph {
    int32_t root = 0;
    std::map<int32_t, NrbfObject> objects;

    // The object `value` refers to when it is a reference to an instance of `layout`, else null.
    const NrbfClassObject* ClassAt(const NrbfValue& value, const NrbfClassLayout& layout) const;
    const NrbfClassObject* ClassById(int32_t id, const NrbfClassLayout& layout) const;
    // The array `value` refers to when it is a reference to an array, else null.
    const NrbfArrayObject* ArrayAt(const NrbfValue& value) const;
};

}  // namespace engine
