#pragma once
// What a fuzz target asserts: a failed check is a crash, so libFuzzer keeps the input.

namespace fuzz {

inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace fuzz
