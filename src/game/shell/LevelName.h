#pragma once
// The name a level goes by in analytics and on the phone side: "L{0:D3}_{1:D3}" of its level
// order and level id, each at least three digits.

#include <string>

namespace tamblin {

std::string FormatLevelName(int levelOrder, int levelId);

}  // namespace tamblin
