#pragma once
// How a flying coin's path bends on its way to the coin counter.

#include <cstdint>

namespace tamblin {

enum class ParticleMoveType : int32_t {
    LeftUp = 0,
    Circle = 1,
};

}  // namespace tamblin
