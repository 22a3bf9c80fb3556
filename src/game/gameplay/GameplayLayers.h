#pragma once
// The object layers the game names for its play objects.

namespace tamblin {

// Drawn line segments and the level's play objects.
inline constexpr int kEntityLayer = 8;

}  // namespace tamblin
