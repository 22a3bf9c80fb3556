/*
 * Moves a point along straight segments at a speed set by length, not by the number of points.
 * Startup puts the current position in front and sums the segment lengths; after that each step
 * eases the elapsed share of the duration, looks up that distance and passes the point to the
 * setter.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <utility>

namespace engine::detail {

PathTween::PathTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> points,
                     double duration)
    : getter_(std::move(getter)), setter_(std::move(setter)), points_(std::move(points)) {
    duration_ = duration > 0.0 ? duration : 0.0;
}

void PathTween::Startup() {
    if (targetLost() || !getter_) return;
    // Read at startup and not at construction, so the path begins wherever the target is by then.
    points_.insert(points_.begin(), getter_());
    distances_.assign(points_.size(), 0.0f);
    for (size_t i = 1; i < points_.size(); ++i) {
        distances_[i] = distances_[i - 1] + Vec3::Distance(points_[i - 1], points_[i]);
    }
}

Vec3 PathTween::At(float progress) const {
    if (points_.empty() || distances_.size() != points_.size()) return {};
    float total = distances_.back();
    if (total <= 0.0f || progress <= 0.0f) return progress >= 1.0f ? points_.back() : points_.front();
    if (progress >= 1.0f) return points_.back();
    float d = progress * total;
    // With distances 0, 3, 7 and progress 0.5, d is 3.5, i is 2 and t is 0.5 / 4 = 0.125.
    // Searching for the first distance beyond d also steps over repeated points, whose segments
    // have no length.
    auto it = std::upper_bound(distances_.begin(), distances_.end(), d);
    size_t i = static_cast<size_t>(it - distances_.begin());  // first point past d; 1 <= i < size
    i = std::clamp<size_t>(i, 1, points_.size() - 1);
    float span = distances_[i] - distances_[i - 1];
    float t = span > 0.0f ? (d - distances_[i - 1]) / span : 1.0f;
    return Vec3::Lerp(points_[i - 1], points_[i], t);
}

void PathTween::Set(Vec3 p) {
    if (targetLost() || !setter_ || points_.empty()) return;
    setter_(p);
}

void PathTween::Apply(double, double to, bool) {
    float t = duration_ <= 0.0 ? 1.0f : static_cast<float>(to / duration_);
    // A back or elastic ease may leave 0 to 1, but At clamps it, so the point stays on the path.
    Set(At(EaseValue(ease_, t, overshoot_)));
}

void PathTween::RewindContent() { Set(At(0.0f)); }

void PathTween::Release() {
    getter_ = nullptr;
    setter_ = nullptr;
    TweenCore::Release();
}

}  // namespace engine::detail
