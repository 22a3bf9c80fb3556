#pragma once
// How a scene change is covered: not at all, by a flash to black, or by a closing cut-out.

namespace tamblin {

enum class TransitionType { None = 0, Flash = 1, CutOut = 2 };

// "None", "Flash" or "CutOut": the asset of a transition is "Transitions/" followed by this.
const char* TransitionName(TransitionType type);

}  // namespace tamblin
