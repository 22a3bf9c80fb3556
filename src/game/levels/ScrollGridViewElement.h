#pragma once
// Base of the recycled cells of a grid view: the pool makes and keeps them, the grid sizes, places
// and binds them. TypedScrollGridViewElement keeps the bound item as its own data class.

#include <memory>

#include "engine/log/Log.h"
#include "engine/math/Vector.h"
#include "game/core/MonoPoolObject.h"
#include "game/levels/IScrollGridViewElementData.h"

namespace tamblin {

class ScrollGridViewElement : public MonoPoolObject {
public:
    void SetSize(engine::Vec2 size);
    // `position` is the cell's centre in content units from the content's top-left corner.
    void UpdatePosition(engine::Vec2 position);
    // `value` is null for a cell without data; `index` is the cell's place, -1 past the last.
    virtual void SetElementData(std::shared_ptr<const IScrollGridViewElementData> value, int index) = 0;
};

template <class T>
class TypedScrollGridViewElement : public ScrollGridViewElement {
public:
    std::shared_ptr<const T> elementData;

    // An item of another class is logged and taken as none.
    void SetElementData(std::shared_ptr<const IScrollGridViewElementData> value, int) override {
        elementData = std::dynamic_pointer_cast<const T>(value);
        if (value && !elementData) engine::Log::Error("Grid cell '{0}' was given data of another kind", gameObject().name);
    }
};

}  // namespace tamblin
