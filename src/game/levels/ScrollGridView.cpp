/*
 * Shows a list of any length through a small set of reused cells. SetDataSource sizes the content
 * for the whole list, takes enough cells from the pool to cover the view and moves the content to
 * the starting row; after that, each scroll event runs ScrollToTarget, which works out the first
 * row from the content's position and gives the cells new items and places. Init must come first,
 * because it makes the pool and measures the view.
 */
#include "game/levels/ScrollGridView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace tamblin {

namespace {
constexpr int kPoolInitialCount = 4;
constexpr int kPoolIncrease = 4;
}  // namespace

ScrollGridView::~ScrollGridView() = default;

void ScrollGridView::Init(engine::GameObject& elementPrefab) {
    pooler_ = std::make_unique<MonoPooler<ScrollGridViewElement>>(elementPrefab, kPoolInitialCount, kPoolIncrease);
    elements_.clear();
    myRectTransform_ = GetComponent<engine::RectTransform>();
    scrollRect_ = GetComponent<engine::ScrollRect>();
    // The id test keeps a repeated Init from adding a second listener.
    if (scrollRect_ && !valueListener_) {
        valueListener_ = scrollRect_->onValueChanged.AddListener([this](engine::Vec2 value) { OnValueChanged(value); });
    }
    viewSize_ = myRectTransform_ ? myRectTransform_->size() : engine::Vec2{};
    maxRows_ = static_cast<int>(std::ceil(viewSize_.y / RowPitch())) + 2;
}

void ScrollGridView::SetDataSource(DataList source, int maxCount, int defaultIndex) {
    if (!pooler_) return;
    dataSource_ = std::move(source);
    maxCount_ = std::max(maxCount, 0);
    int columns = std::max(numberOfColumns, 1);
    // Rounds up: 10 items in 3 columns give (10 + 2) / 3 = 4 rows.
    numberOfRows = (maxCount_ + columns - 1) / columns;

    float w = (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x + static_cast<float>(padding.horizontal());
    float h = RowPitch() * static_cast<float>(numberOfRows) - spacing.y + static_cast<float>(padding.vertical());
    if (contentLayoutElement) {
        contentLayoutElement->preferredWidth = w;
        contentLayoutElement->preferredHeight = h;
    }
    if (container) container->SetSizeWithCurrentAnchors(1, h);
    // Centres the columns: a grid 100 wide in a view of 120 starts 10 from the left.
    offset_ = {(viewSize_.x - w) / 2, 0.0f};
    contentSize_ = {w, h};

    for (const engine::Ref<ScrollGridViewElement>& element : elements_) {
        if (element) pooler_->AddObjectToPool(element.get());
    }
    elements_.clear();
    // With a view 95 high and cells 10 high this is 10 + 2 rows, so 36 cells in 3 columns.
    int count = columns * (static_cast<int>(std::ceil(viewSize_.y / cellSize.y)) + 2);
    for (int i = 0; i < count; ++i) {
        ScrollGridViewElement* element = pooler_->NextAvailableObject(true);
        if (!element) break;
        if (container) element->SetParent(&container->gameObject());
        element->SetSize(cellSize);
        elements_.emplace_back(element);
    }

    if (container) {
        // A row near the end scrolls only as far as the content goes, so the view opens at rest.
        float row = static_cast<float>(std::max(defaultIndex, 0) / columns);
        float furthest = std::max(0.0f, h - viewSize_.y);
        container->anchoredPosition = {0.0f, std::min(RowPitch() * row, furthest)};
    }
    ScrollToTarget();
}

void ScrollGridView::ScrollToTarget() {
    int columns = std::max(numberOfColumns, 1);
    float p = RowPitch();
    float s = (container ? container->anchoredPosition.y : 0.0f) - static_cast<float>(padding.top);
    int r = 0;
    // At the end the window stops at the last row: 20 rows with a window of 12 start at row 8.
    if (s + viewSize_.y >= p * static_cast<float>(numberOfRows)) {
        r = std::max(0, numberOfRows - static_cast<int>(elements_.size()) / columns);
    } else if (s > p) {
        r = std::max(0, static_cast<int>(std::floor(s / p)));
    }
    int dataCount = static_cast<int>(dataSource_.size());
    for (size_t i = 0; i < elements_.size(); ++i) {
        ScrollGridViewElement* element = elements_[i].get();
        if (!element) continue;
        // With r = 2 and 3 columns, cell 4 shows item 10, which is in row 3, column 1.
        int k = r * columns + static_cast<int>(i);
        if (k >= 0 && k < dataCount) {
            element->SetElementData(dataSource_[static_cast<size_t>(k)], k);
        } else {
            // maxCount_ may exceed the data: with 7 items and a maximum of 9, places 7 and 8 are
            // empty but keep their index, and place 9 gets -1.
            element->SetElementData(nullptr, k < maxCount_ ? k : -1);
        }
        int column = static_cast<int>(i) % columns;
        element->UpdatePosition({static_cast<float>(padding.left) + offset_.x + (cellSize.x + spacing.x) * static_cast<float>(column) + cellSize.x / 2,
                                 -static_cast<float>(padding.top) - p * static_cast<float>(k / columns) - cellSize.y / 2});
    }
}

void ScrollGridView::OnValueChanged(engine::Vec2) {
    if (!isDisposed_) ScrollToTarget();
}

// Clearing the id keeps a second call from removing the listener again, and the flag makes
// OnValueChanged ignore later calls.
void ScrollGridView::Dispose() {
    if (scrollRect_ && valueListener_) scrollRect_->onValueChanged.RemoveListener(valueListener_);
    valueListener_ = 0;
    if (pooler_) pooler_->Dispose();
    isDisposed_ = true;
}

}  // namespace tamblin
