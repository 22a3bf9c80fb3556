#pragma once
// The game's one source of chance: the challenge's level picks, lucky-spin results, coin paths.
// It starts from the system's entropy; a headless run seeds it with a fixed number, so that the
// same input plays the same run every time.

#include <cstdint>
#include <random>

namespace tamblin {

class GameRandom {
public:
    static std::mt19937& Engine();
    static void Seed(uint32_t seed) { Engine().seed(seed); }
};

}  // namespace tamblin
