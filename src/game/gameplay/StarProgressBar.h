#pragma once
// The ink bar of a level: a slider that empties as ink is spent, with a star mark at each
// threshold (an empty one and a filled twin over it). The filled marks show the stars the attempt
// still earns.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
}  // namespace engine

namespace tamblin {

class StarProgressBar final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> containerTransform;  // its width places the star marks
    engine::Ref<engine::Slider> progressBar;                 // remaining ink: 1 none used, 0 all used
    std::vector<engine::Ref<engine::Image>> starImages;       // empty marks, in threshold order
    std::vector<engine::Ref<engine::Image>> filledStarImages;  // filled marks, in threshold order
    std::vector<int> starScaleValues;  // ascending ink thresholds for 3, 2 and 1 stars

    int MaxInkVolume() const { return maxInkVolume_; }
    int CurrentStars() const { return currentStars_; }

    // Takes the level's thresholds, places the marks and shows `defaultProgress` (remaining share).
    void SetScaleValues(const std::vector<int>& scaleValues, float defaultProgress);
    void SetInkVolume(float inkVolume);
    // Shows `value` (the remaining share) clamped to 0..1.
    void UpdateProgress(float value);

private:
    // Share of the bar left of the mark of threshold `index`.
    float MarkFraction(size_t index) const;
    void ShowEarnedMarks();

    int maxInkVolume_ = 0;
    int currentStars_ = 0;
};

}  // namespace tamblin
