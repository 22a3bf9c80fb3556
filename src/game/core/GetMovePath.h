#pragma once
// The curved path a coin flies along from where it appears to the coin counter.

#include "engine/math/Vector.h"
#include "game/core/ParticleMoveType.h"

#include <random>
#include <vector>

namespace tamblin {

class GetMovePath {
public:
    static constexpr int PointCount = 100;

    // 100 points along a quadratic curve bent by a random control point; the first point is one
    // step after the start, the last ones are copies of the end. z is dropped.
    static std::vector<engine::Vec3> GetDiamondMovePath(engine::Vec3 startPos, engine::Vec3 endPos, ParticleMoveType type);
    static std::vector<engine::Vec3> GetDiamondMovePath(engine::Vec3 startPos, engine::Vec3 endPos, ParticleMoveType type,
                                                        std::mt19937& random);
};

}  // namespace tamblin
