#pragma once
// A horizontal pager that shows one page at a time: it makes one page item per page from a
// template, lets the player drag the strip of pages and snaps to the previous, same or next page by
// the drag's length, and keeps a row of pagination dots (the current one enlarged) and two arrow
// buttons in step. The owner fills the pages through `pageItems` after Init.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class GameObject;
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace engine

namespace tamblin {

class ScrollPageView final : public engine::Component,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
public:
    engine::Ref<engine::RectTransform> pageContainer;   // drags are measured in its local space
    engine::Ref<engine::RectTransform> pageNode;        // the strip of page items; pivot on its left
    engine::Ref<engine::RectTransform> paginationNode;  // the strip of dots; pivot on its left
    engine::Ref<engine::GameObject> pageItemPrefab;
    engine::Ref<engine::Button> paginationPrefab;
    float defaultPaginationSizeFactor = 1.0f;
    float focusPaginationSizeFactor = 1.5f;
    engine::Ref<engine::Button> arrowLeft;
    engine::Ref<engine::Button> arrowRight;
    float SnapDistance = 120.0f;
    float SnapTime = 0.3f;
    float SnapBackTime = 0.2f;
    engine::Ease SnapEase = engine::Ease::OutCubic;

    std::vector<engine::GameObject*> pageItems;
    std::vector<engine::Button*> paginations;

    // `initPage` outside 0 .. totalPage - 1 starts on page 0.
    void Init(int totalPage, int initPage);

    int currentPage() const { return currentPage_; }
    // The strip's x for a page, and the dot strip's.
    float PageX(int page) const;
    float PaginationX(int page) const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Unwires the arrows, which may live outside the view.
    void OnDestroy() override;

    void OnLeftArrowClicked();
    void OnRightArrowClicked();
    void OnPaginationClicked(int page);

private:
    void UpdateArrows();
    void OnPageChanged();
    void ScaleDot(int page, float factor);
    float PointerX(const engine::PointerEventData& eventData) const;

    float PageItemWidth = 0.0f;
    float PageItemSpacing = 0.0f;
    float PaginationWidth = 0.0f;
    float PaginationSpacing = 0.0f;
    bool isDragging = false;
    float dragStartX = 0.0f;
    engine::Vec2 dragStartPageNodePosition;
    int currentPage_ = 0;
    engine::ListenerId leftListener_ = 0;
    engine::ListenerId rightListener_ = 0;
};

}  // namespace tamblin
