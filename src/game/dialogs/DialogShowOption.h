#pragma once
// How a new dialog treats the one showing when it arrives.

namespace tamblin {

enum class DialogShowOption {
    STACK = 0,
    REPLACE_CURRENT = 1,
    DONT_SHOW_IF_OTHERS_SHOWING = 2,
};

}  // namespace tamblin
