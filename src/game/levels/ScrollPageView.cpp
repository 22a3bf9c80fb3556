/*
 * Shows one page at a time from a horizontal strip, with a strip of dots and optional arrows to
 * match. Init clones the pages and dots, measures their templates and puts both strips at the
 * first page to show. Drags, arrow clicks and dot clicks then change currentPage_ and call
 * OnPageChanged, which moves both strips and updates the arrows and the new dot. The old dot must
 * be scaled down before currentPage_ changes, because OnPageChanged knows only the new page.
 */
#include "game/levels/ScrollPageView.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace tamblin {

namespace {
constexpr double kPaginationMoveTime = 0.4;
}  // namespace

void ScrollPageView::Init(int totalPage, int initPage) {
    if (!pageNode || !paginationNode || !pageItemPrefab) {
        engine::Log::Error("Page view '{0}' lacks its page strip, dot strip or page template", gameObject().name);
        return;
    }
    totalPage = std::max(totalPage, 0);
    for (int i = 0; i < totalPage; ++i) {
        engine::GameObject* item = engine::Prefabs::Instantiate(*pageItemPrefab, &pageNode->gameObject());
        if (item) {
            item->SetActive(true);
            pageItems.push_back(item);
        }
        // Without a dot prefab the view works with pages alone.
        if (!paginationPrefab) continue;
        engine::GameObject* dotObject = engine::Prefabs::Instantiate(paginationPrefab->gameObject(), &paginationNode->gameObject());
        engine::Button* dot = dotObject ? dotObject->GetComponent<engine::Button>() : nullptr;
        if (!dot) continue;
        dotObject->SetActive(true);
        paginations.push_back(dot);
        // The dot has to be in the list by now, since ScaleDot finds it by page index.
        ScaleDot(i, defaultPaginationSizeFactor);
        // The dots live and die with the view, so their listeners need no removal.
        dot->onClick.AddListener([this, i] { OnPaginationClicked(i); });
    }
    // An initPage out of range opens page 0, which is also the value when there are no pages.
    currentPage_ = initPage >= 0 && initPage < totalPage ? initPage : 0;

    auto* template_ = pageItemPrefab->GetComponent<engine::RectTransform>();
    PageItemWidth = template_ ? template_->size().x : 0.0f;
    auto* pageLayout = pageNode->GetComponent<engine::HorizontalLayoutGroup>();
    PageItemSpacing = pageLayout ? pageLayout->spacing : 0.0f;
    auto* dotTemplate = paginationPrefab ? paginationPrefab->GetComponent<engine::RectTransform>() : nullptr;
    PaginationWidth = dotTemplate ? dotTemplate->size().x : 0.0f;
    auto* dotLayout = paginationNode->GetComponent<engine::HorizontalLayoutGroup>();
    PaginationSpacing = dotLayout ? dotLayout->spacing : 0.0f;

    int pagePadding = pageLayout ? pageLayout->padding.horizontal() : 0;
    // Every page counts with one spacing: 3 pages of 600 with a spacing of 20 need 1860, plus the
    // padding.
    pageNode->SetSizeWithCurrentAnchors(0, (PageItemSpacing + PageItemWidth) * static_cast<float>(totalPage) + static_cast<float>(pagePadding));
    pageNode->anchoredPosition = {PageX(currentPage_), 0.0f};

    int dotPadding = dotLayout ? dotLayout->padding.horizontal() : 0;
    paginationNode->SetSizeWithCurrentAnchors(0, (PaginationSpacing + PaginationWidth) * static_cast<float>(totalPage) + static_cast<float>(dotPadding));
    paginationNode->anchoredPosition.x = PaginationX(currentPage_);
    // The layouts run after the strips have their new widths, so that the clones are arranged
    // within them.
    if (dotLayout) dotLayout->Rebuild();
    if (pageLayout) pageLayout->Rebuild();

    // Follows the loop, which set each dot to the default size.
    ScaleDot(currentPage_, focusPaginationSizeFactor);
    if (arrowLeft && !leftListener_) leftListener_ = arrowLeft->onClick.AddListener([this] { OnLeftArrowClicked(); });
    if (arrowRight && !rightListener_) rightListener_ = arrowRight->onClick.AddListener([this] { OnRightArrowClicked(); });
    UpdateArrows();
}

float ScrollPageView::PageX(int page) const {
    // Half a page plus one step per page to the left: with pages of 600 and a spacing of 20, page
    // 0 is at -300 and page 2 at -300 - 1240 = -1540.
    return -PageItemWidth / 2 - (PageItemWidth + PageItemSpacing) * static_cast<float>(page);
}

float ScrollPageView::PaginationX(int page) const {
    return -(PaginationSpacing + PaginationWidth) * static_cast<float>(page) - PaginationWidth / 2;
}

void ScrollPageView::UpdateArrows() {
    if (arrowLeft) arrowLeft->gameObject().SetActive(currentPage_ > 0);
    // The size is cast before the subtraction because an unsigned 0 - 1 would wrap to a huge
    // value; with no pages both arrows are hidden.
    if (arrowRight) arrowRight->gameObject().SetActive(currentPage_ < static_cast<int>(pageItems.size()) - 1);
}

void ScrollPageView::ScaleDot(int page, float factor) {
    // There may be fewer dots than pages, or none, so a page without a dot is passed over.
    if (page < 0 || page >= static_cast<int>(paginations.size())) return;
    paginations[static_cast<size_t>(page)]->transform().SetLocalScale({factor, factor, 0.0f});
}

float ScrollPageView::PointerX(const engine::PointerEventData& eventData) const {
    engine::Vec2 local;
    // Measured in the container and not in the strip, which itself moves during the drag. If the
    // point cannot be converted, the raw screen position is used.
    if (!pageContainer ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*pageContainer, eventData.position, nullptr, local)) {
        return eventData.position.x;
    }
    return local.x;
}

void ScrollPageView::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!pageNode) return;
    isDragging = true;
    // A snap still running would go on moving the strip against the pointer.
    engine::KillTweens(&pageNode->gameObject());
    dragStartX = PointerX(eventData);
    dragStartPageNodePosition = pageNode->anchoredPosition;
}

void ScrollPageView::OnDrag(engine::PointerEventData& eventData) {
    if (!isDragging || !pageNode) return;
    // Computed from the start of the drag each time, so errors do not build up over many events.
    // The strip may be pulled past either end; OnEndDrag brings it back.
    pageNode->anchoredPosition = {dragStartPageNodePosition.x + PointerX(eventData) - dragStartX, 0.0f};
}

void ScrollPageView::OnEndDrag(engine::PointerEventData& eventData) {
    if (!isDragging || !pageNode) return;
    isDragging = false;
    float d = PointerX(eventData) - dragStartX;
    int last = static_cast<int>(pageItems.size()) - 1;
    // One drag turns at most one page, however long it is. With a SnapDistance of 100, d = -120
    // goes to the next page and d = -60 falls through to the snap back, as does a leftward drag on
    // the last page.
    if (d <= -SnapDistance && currentPage_ < last) {
        ScaleDot(currentPage_, defaultPaginationSizeFactor);
        ++currentPage_;
        OnPageChanged();
    } else if (d >= SnapDistance && currentPage_ > 0) {
        ScaleDot(currentPage_, defaultPaginationSizeFactor);
        --currentPage_;
        OnPageChanged();
    } else {
        engine::KillTweens(&pageNode->gameObject());
        // The page is unchanged, so the dots and arrows need no update.
        engine::TweenAnchorPosX(*pageNode, PageX(currentPage_), SnapBackTime);
    }
}

void ScrollPageView::OnPageChanged() {
    UpdateArrows();
    if (pageNode) {
        // Ends the previous move first, so that quick clicks do not leave two tweens setting the
        // strip's position.
        engine::KillTweens(&pageNode->gameObject());
        engine::TweenAnchorPosX(*pageNode, PageX(currentPage_), SnapTime).SetEase(SnapEase);
    }
    ScaleDot(currentPage_, focusPaginationSizeFactor);
    if (paginationNode) engine::TweenAnchorPosX(*paginationNode, PaginationX(currentPage_), kPaginationMoveTime);
}

void ScrollPageView::OnLeftArrowClicked() {
    // Checked here as well as by hiding the arrow, because the decrement below has no bound of its
    // own.
    if (currentPage_ <= 0) return;
    ScaleDot(currentPage_, defaultPaginationSizeFactor);
    --currentPage_;
    OnPageChanged();
}

void ScrollPageView::OnRightArrowClicked() {
    if (currentPage_ >= static_cast<int>(pageItems.size()) - 1) return;
    ScaleDot(currentPage_, defaultPaginationSizeFactor);
    ++currentPage_;
    OnPageChanged();
}

void ScrollPageView::OnPaginationClicked(int page) {
    // A click on the current dot is ignored, which avoids replaying the move. The upper bound is
    // the number of pages, not of dots.
    if (page == currentPage_ || page < 0 || page >= static_cast<int>(pageItems.size())) return;
    ScaleDot(currentPage_, defaultPaginationSizeFactor);
    currentPage_ = page;
    OnPageChanged();
}

void ScrollPageView::OnDestroy() {
    // The arrows are assigned from outside and may outlive the view, while their listeners capture
    // this, so they must be removed here.
    if (arrowLeft && leftListener_) arrowLeft->onClick.RemoveListener(leftListener_);
    if (arrowRight && rightListener_) arrowRight->onClick.RemoveListener(rightListener_);
}

}  // namespace tamblin
