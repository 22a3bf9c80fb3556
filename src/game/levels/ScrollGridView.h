#pragma once
// A vertically scrolling grid of fixed-size cells over a data list of any length. It keeps only
// the cells that cover the visible rows plus two, taken from a pool, and re-binds and re-places
// them as the content scrolls. Lives on the object of the scroll rectangle whose content is
// `container`.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiEvent.h"
#include "game/core/MonoPooler.h"
#include "game/levels/ScrollGridViewElement.h"

namespace engine {
class GameObject;
class LayoutElement;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace tamblin {

class ScrollGridView : public engine::Component {
public:
    using DataList = std::vector<std::shared_ptr<const IScrollGridViewElementData>>;

    engine::Ref<engine::RectTransform> container;  // the scroll content; cells are its children
    engine::RectOffset padding;
    engine::Vec2 cellSize{30.0f, 10.0f};
    engine::Vec2 spacing;
    int numberOfColumns = 3;
    int numberOfRows = 1;
    engine::Ref<engine::LayoutElement> contentLayoutElement;

    ~ScrollGridView() override;

    // `elementPrefab` carries the cell component; the pool copies it.
    virtual void Init(engine::GameObject& elementPrefab);
    virtual void Dispose();
    virtual void OnValueChanged(engine::Vec2 value);
    // Does nothing: the window is rebuilt by SetDataSource and scrolling.
    void Rebuild() {}

    template <class T>
    void SetDataSource(const std::vector<T>& source, int maxCount, int defaultIndex) {
        DataList items;
        items.reserve(source.size());
        for (const T& item : source) items.push_back(std::make_shared<const T>(item));
        SetDataSource(std::move(items), maxCount, defaultIndex);
    }
    // Scrolls so that the row of `defaultIndex` is at the top, as far as the content allows.
    void SetDataSource(DataList source, int maxCount, int defaultIndex);

    // The cells in use, in window order.
    const std::vector<engine::Ref<ScrollGridViewElement>>& elements() const { return elements_; }
    engine::Vec2 contentSize() const { return contentSize_; }
    int maxRows() const { return maxRows_; }
    bool isDisposed() const { return isDisposed_; }

private:
    void ScrollToTarget();
    float RowPitch() const { return cellSize.y + spacing.y; }

    std::unique_ptr<MonoPooler<ScrollGridViewElement>> pooler_;
    std::vector<engine::Ref<ScrollGridViewElement>> elements_;
    DataList dataSource_;
    int maxCount_ = 0;
    engine::Ref<engine::RectTransform> myRectTransform_;
    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::ListenerId valueListener_ = 0;
    engine::Vec2 viewSize_;
    engine::Vec2 contentSize_;
    engine::Vec2 offset_;
    int maxRows_ = 0;
    bool isDisposed_ = false;
};

}  // namespace tamblin
