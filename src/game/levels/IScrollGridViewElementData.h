#pragma once
// Marks a class as a data item of a grid view's cells (a level list's cells, for one).

namespace tamblin {

class IScrollGridViewElementData {
public:
    virtual ~IScrollGridViewElementData() = default;
};

}  // namespace tamblin
