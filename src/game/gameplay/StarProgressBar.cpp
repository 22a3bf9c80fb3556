/*
 * SetScaleValues must come first, as it supplies the thresholds and the full ink amount that the
 * other methods divide by. It and SetInkVolume each work out the star count, then pass the
 * remaining share to UpdateProgress, which moves the slider and refreshes the filled marks.
 */
#include "game/gameplay/StarProgressBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace tamblin {

namespace {
void PlaceAt(const engine::Ref<engine::Image>& mark, float x) {
    if (!mark) return;
    auto* rect = mark->gameObject().GetComponent<engine::RectTransform>();
    if (rect) rect->anchoredPosition.x = x;
}
}  // namespace

float StarProgressBar::MarkFraction(size_t index) const {
    if (maxInkVolume_ <= 0) return 0.0f;
    // Thresholds 100, 200 and 300 give 0.67, 0.33 and 0: the more ink a mark allows, the further
    // left it sits.
    return static_cast<float>(maxInkVolume_ - starScaleValues[index]) / static_cast<float>(maxInkVolume_);
}

void StarProgressBar::SetScaleValues(const std::vector<int>& scaleValues, float defaultProgress) {
    starScaleValues = scaleValues;
    maxInkVolume_ = starScaleValues.empty() ? 0 : starScaleValues.back();
    const float width = containerTransform ? containerTransform->rect().width : 0.0f;
    const int count = static_cast<int>(starScaleValues.size());
    const float progress = std::clamp(defaultProgress, 0.0f, 1.0f);
    currentStars_ = 1;
    float upper = 1.0f;
    for (int i = 0; i < count; ++i) {
        const float f = MarkFraction(static_cast<size_t>(i));
        if (i < static_cast<int>(starImages.size())) PlaceAt(starImages[i], width * f);
        if (i < static_cast<int>(filledStarImages.size())) PlaceAt(filledStarImages[i], width * f);
        // Each mark closes a band that reaches up to the previous mark. With the thresholds 100,
        // 200 and 300, a progress of 0.5 falls between 0.33 and 0.67, at i = 1, which gives 3 - 1
        // = 2 stars.
        if (f <= progress && progress <= upper) currentStars_ = count - i;
        upper = f;
    }
    UpdateProgress(defaultProgress);
}

void StarProgressBar::SetInkVolume(float inkVolume) {
    const auto first = std::find_if(starScaleValues.begin(), starScaleValues.end(),
                                    [inkVolume](int t) { return inkVolume <= static_cast<float>(t); });
    // The first threshold not yet exceeded decides: 150 ink stops at 200, leaving two entries and
    // so two stars. Beyond the last threshold one star remains.
    currentStars_ = first == starScaleValues.end() ? 1 : static_cast<int>(starScaleValues.end() - first);
    const float remaining = maxInkVolume_ > 0 ? (static_cast<float>(maxInkVolume_) - inkVolume) / static_cast<float>(maxInkVolume_) : 0.0f;
    UpdateProgress(remaining);
}

void StarProgressBar::UpdateProgress(float value) {
    // Overspent ink makes the share negative, which shows as an empty bar.
    if (progressBar) progressBar->SetValue(std::clamp(value, 0.0f, 1.0f), false);
    ShowEarnedMarks();
}

void StarProgressBar::ShowEarnedMarks() {
    const int count = static_cast<int>(starScaleValues.size());
    for (int i = 0; i < static_cast<int>(filledStarImages.size()); ++i) {
        // The hidden marks come first: with three thresholds and two stars, index 0 is off and 1
        // and 2 are on.
        if (filledStarImages[i]) filledStarImages[i]->gameObject().SetActive(i >= count - currentStars_);
    }
}

}  // namespace tamblin
