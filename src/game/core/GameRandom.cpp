/*
 * Hands every caller one shared generator, built on first use.
 */
#include "game/core/GameRandom.h"

namespace tamblin {

std::mt19937& GameRandom::Engine() {
    // Initialised once, so later calls never undo Seed().
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

}  // namespace tamblin
