/*
 * Samples a quadratic Bezier curve whose control point and step size are drawn at random. The
 * draws are taken in the order dx, dy, n, so reordering them changes the path a given seed
 * produces.
 */
#include "game/core/GetMovePath.h"

#include <algorithm>

#include "game/core/GameRandom.h"

namespace tamblin {

namespace {
float Range(std::mt19937& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}
}  // namespace

std::vector<engine::Vec3> GetMovePath::GetDiamondMovePath(engine::Vec3 startPos, engine::Vec3 endPos, ParticleMoveType type) {
    return GetDiamondMovePath(startPos, endPos, type, GameRandom::Engine());
}

std::vector<engine::Vec3> GetMovePath::GetDiamondMovePath(engine::Vec3 startPos, engine::Vec3 endPos, ParticleMoveType type,
                                                          std::mt19937& random) {
    const engine::Vec3 s(startPos.x, startPos.y, 0.0f);
    const engine::Vec3 e(endPos.x, endPos.y, 0.0f);
    const float h = engine::Vec3::Distance(s, e) / 2.0f;
    const engine::Vec3 m = engine::Vec3::Lerp(s, e, 0.5f);

    float dx = 0.0f;
    float dy = 0.0f;
    if (type == ParticleMoveType::Circle) {
        dx = Range(random, -h / 2.0f, h / 2.0f);
        dy = Range(random, -h / 2.0f, h / 2.0f);
    } else {
        // For points 8 apart h is 4, so this bend goes left by 1 to 4 and up by 1 to 4, while
        // Circle stays within 2 of the midpoint on each axis.
        dx = Range(random, -h, -h / 4.0f);
        dy = Range(random, h / 4.0f, h);
    }
    const engine::Vec3 c(m.x + dx, m.y + dy, 0.0f);
    const float n = Range(random, 25.0f, 50.0f);

    std::vector<engine::Vec3> points(PointCount);
    for (int i = 0; i < PointCount; ++i) {
        // With n = 40, t reaches 1 at index 40 and the remaining points sit on the end.
        const float t = std::min(static_cast<float>(i) / n, 1.0f);
        points[i] = engine::Vec3::Lerp(engine::Vec3::Lerp(s, c, t), engine::Vec3::Lerp(c, e, t), t);
    }
    // Drops the start point itself; the freed last slot is then refilled from its neighbour.
    std::shift_left(points.begin(), points.end(), 1);
    points.back() = points[PointCount - 2];
    return points;
}

}  // namespace tamblin
