#pragma once
// A label that a counter writes a number into. The widget toolkit's text widget fills this role
// once it exists; until then any component that shows text can implement it.

#include <string>

namespace tamblin {

class CountText {
public:
    virtual ~CountText() = default;
    virtual void SetCountText(const std::string& text) = 0;
};

}  // namespace tamblin
