#pragma once
// Record, type and primitive codes of the binary record stream (MS-NRBF) that its reader and
// writer share; only the ones this program reads or writes.
// Internal to the engine: only src/engine includes it (tests may).

#include <cstdint>

namespace engine {

enum class NrbfRecord : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
};

enum class NrbfBinaryType : uint8_t { Primitive = 0, SystemClass = 3, Class = 4 };

enum class NrbfPrimitive : uint8_t { Int32 = 8, Single = 11 };

// BinaryArrayTypeEnum "Single": one dimension, lower bound 0.
constexpr uint8_t kNrbfSingleArray = 0;

}  // namespace engine
