#pragma once
// The difficulty a level range or a chapter belongs to; All covers every level order.

namespace tamblin {

enum class DifficulityType { None = 0, Easy = 1, Normal = 2, Hard = 3, All = 4 };

// "None", "Easy", "Normal", "Hard" or "All", as log messages name a record.
const char* DifficulityName(DifficulityType difficulity);

}  // namespace tamblin
