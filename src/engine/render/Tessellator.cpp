/*
 * Builds outlines as point lists and cuts outlines and lines into triangles. FillPolygon works on
 * a copy of its input, removing one corner at a time until a single triangle is left. Polyline
 * merges repeated points, measures the running length to find the width at each point, emits a
 * quad for each segment, then closes the bends and ends with wedges or flat triangles. Both use
 * the same per-thread working lists, so neither can run inside the other or take one of those
 * lists as input.
 */
#include "engine/render/Tessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Positive when b lies counter-clockwise of a (y up), zero when they are parallel; the winding,
// ear and bend tests all rest on this sign.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 Normal(Vec2 d) { return {-d.y, d.x}; }

// A fan around `center` from the direction `from` (unit) turning by `sweep` radians.
void Wedge(Vec2 center, Vec2 from, float sweep, float radius, std::vector<Vec2>& out) {
    // Takes the sweep's share of a full circle's segments, rounded up: radius 20 has 42, so a
    // quarter turn gets 11.
    int steps = std::max(1, static_cast<int>(std::ceil(static_cast<float>(Tessellator::CircleSegments(radius)) *
                                                       std::fabs(sweep) / (2.0f * kPi))));
    float start = std::atan2(from.y, from.x);
    Vec2 previous = center + from * radius;
    for (int i = 1; i <= steps; ++i) {
        float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        Vec2 next = center + Vec2{std::cos(a), std::sin(a)} * radius;
        out.insert(out.end(), {center, previous, next});
        previous = next;
    }
}

// Two triangles sharing the diagonal a-c, so the corners must be given in order around the edge.
void Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, std::vector<Vec2>& out) { out.insert(out.end(), {a, b, c, a, c, d}); }

// Shoelace sum, positive for a counter-clockwise outline; the modulo joins the last point to the
// first.
float SignedArea(std::span<const Vec2> p) {
    float area = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) area += Cross(p[i], p[(i + 1) % p.size()]);
    return area * 0.5f;
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// Working lists kept from call to call (drawing runs on one thread).
struct Scratch {
    std::vector<Vec2> points;
    std::vector<Vec2> dirs;
    std::vector<float> along;
};
Scratch& Work() {
    static thread_local Scratch scratch;
    return scratch;
}
}  // namespace

int Tessellator::CircleSegments(float radiusPixels) {
    // One segment for about 3 pixels of arc, held between 12 and 96: radius 10 gives 21, radius 5
    // is raised to 12 and radius 100 is cut to 96.
    return std::clamp(static_cast<int>(std::ceil(2.0f * kPi * std::fabs(radiusPixels) / 3.0f)), 12, 96);
}

void Tessellator::Ellipse(Vec2 size, int segments, std::vector<Vec2>& out) {
    out.clear();
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({std::cos(a) * size.x * 0.5f, std::sin(a) * size.y * 0.5f});
    }
}

void Tessellator::Box(Vec2 size, std::vector<Vec2>& out) {
    float w = size.x * 0.5f;
    float h = size.y * 0.5f;
    out.assign({{-w, -h}, {w, -h}, {w, h}, {-w, h}});
}

void Tessellator::RoundedBox(Vec2 size, float radius, int segmentsPerCorner, std::vector<Vec2>& out) {
    float w = std::fabs(size.x) * 0.5f;
    float h = std::fabs(size.y) * 0.5f;
    float r = std::clamp(radius, 0.0f, std::min(w, h));
    if (r <= 0.0f) {
        Box(size, out);
        return;
    }
    // Ordered to match the arcs below, which start at -90, 0, 90 and 180 degrees; the straight
    // sides are simply the joins between one arc's end and the next one's start.
    const Vec2 centers[4] = {{w - r, -h + r}, {w - r, h - r}, {-w + r, h - r}, {-w + r, -h + r}};
    out.clear();
    int steps = std::max(1, segmentsPerCorner);
    for (int corner = 0; corner < 4; ++corner) {
        float start = -0.5f * kPi + 0.5f * kPi * static_cast<float>(corner);
        for (int i = 0; i <= steps; ++i) {
            float a = start + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(steps);
            Vec2 p = centers[corner] + Vec2{std::cos(a), std::sin(a)} * r;
            // At full radius two neighbouring centres coincide, so one arc ends where the next
            // begins; the repeated point is dropped. The check after the loop does the same for
            // last against first.
            if (out.empty() || (p - out.back()).SqrLength() > 1e-10f) out.push_back(p);
        }
    }
    if (out.size() > 1 && (out.front() - out.back()).SqrLength() <= 1e-10f) out.pop_back();
}

void Tessellator::FillConvex(std::span<const Vec2> outline, std::vector<Vec2>& out) {
    // n points give n - 2 triangles, all sharing the first point; fewer than three give none.
    for (size_t i = 1; i + 1 < outline.size(); ++i) out.insert(out.end(), {outline[0], outline[i], outline[i + 1]});
}

bool Tessellator::FillPolygon(std::span<const Vec2> outline, std::vector<Vec2>& out) {
    if (outline.size() < 3) return false;
    std::vector<Vec2>& p = Work().points;
    p.assign(outline.begin(), outline.end());
    // The ear test below takes a positive cross product as a convex corner, which holds only for
    // counter-clockwise order.
    if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    while (p.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < p.size() && !clipped; ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()];
            Vec2 b = p[i];
            Vec2 c = p[(i + 1) % p.size()];
            if (Cross(b - a, c - b) <= 0.0f) continue;  // reflex or flat: not an ear
            bool empty = true;
            for (const Vec2& q : p) {
                // Compared by value, so another vertex at the same place as one of the ear's
                // corners does not block it.
                if (q == a || q == b || q == c) continue;
                if (InTriangle(q, a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.insert(out.end(), {a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // Ears cut before this point stay in `out`, so a false result can still leave a partial
        // fill.
        if (!clipped) return false;  // self-intersecting or degenerate: stop rather than loop
    }
    out.insert(out.end(), {p[0], p[1], p[2]});
    return true;
}

void Tessellator::Polyline(std::span<const Vec2> input, const Stroke& stroke, std::vector<Vec2>& out) {
    std::vector<Vec2>& p = Work().points;
    p.clear();
    for (const Vec2& v : input) {
        // A segment between coinciding points has no direction to take a normal from, so points
        // within 0.0001 of the last one kept are merged.
        if (p.empty() || (v - p.back()).SqrLength() > 1e-8f) p.push_back(v);
    }
    bool closed = stroke.closed && p.size() > 2;
    if (closed && (p.front() - p.back()).SqrLength() <= 1e-8f) p.pop_back();
    if (p.empty()) return;
    if (p.size() == 1) {
        float r = stroke.startWidth * 0.5f;
        if (stroke.roundCaps) {
            Wedge(p[0], {1.0f, 0.0f}, 2.0f * kPi, r, out);
        } else {
            Quad(p[0] + Vec2{-r, -r}, p[0] + Vec2{r, -r}, p[0] + Vec2{r, r}, p[0] + Vec2{-r, r}, out);
        }
        return;
    }

    // Width at each point, by the share of the length drawn up to it.
    size_t segments = closed ? p.size() : p.size() - 1;
    std::vector<float>& along = Work().along;
    // One entry more than there are points, because the closing segment of a closed line ends at
    // along[segments], the full length, and not back at 0.
    along.assign(p.size() + 1, 0.0f);
    for (size_t i = 0; i < segments; ++i) along[i + 1] = along[i] + Vec2::Distance(p[i], p[(i + 1) % p.size()]);
    float total = along[segments] > 0.0f ? along[segments] : 1.0f;
    auto halfWidth = [&](size_t i) {
        // Widths 2 to 6 over a length of 10 give 0.5 * (2 + 4 * 0.5) = 2 at the middle, half of
        // the width 4.
        return 0.5f * (stroke.startWidth + (stroke.endWidth - stroke.startWidth) * along[i] / total);
    };

    std::vector<Vec2>& dirs = Work().dirs;
    dirs.resize(segments);
    for (size_t i = 0; i < segments; ++i) {
        Vec2 a = p[i];
        Vec2 b = p[(i + 1) % p.size()];
        dirs[i] = (b - a).Normalized();
        Vec2 n = Normal(dirs[i]);
        float wa = halfWidth(i);
        float wb = halfWidth(i + 1);
        Quad(a - n * wa, b - n * wb, b + n * wb, a + n * wa, out);
    }

    // Fill the gap on the outer side of every bend.
    size_t firstJoint = closed ? 0 : 1;
    for (size_t i = firstJoint; i < segments; ++i) {  // joint i sits between segments i-1 and i
        Vec2 in = dirs[(i + segments - 1) % segments];
        Vec2 outDir = dirs[i % segments];
        // Signed angle between the two directions. A positive turn is to the left and opens the
        // gap on the right, so the wedge starts at the incoming segment's right normal and sweeps
        // by the same angle to the outgoing one's.
        float turn = std::atan2(Cross(in, outDir), Vec2::Dot(in, outDir));
        if (std::fabs(turn) < 1e-4f) continue;
        Vec2 from = turn > 0.0f ? -Normal(in) : Normal(in);
        Vec2 center = p[i % p.size()];
        float r = halfWidth(i);
        if (stroke.roundJoins) {
            Wedge(center, from, turn, r, out);
        } else {
            Vec2 to = turn > 0.0f ? -Normal(outDir) : Normal(outDir);
            out.insert(out.end(), {center, center + from * r, center + to * r});
        }
    }

    if (!closed && stroke.roundCaps) {
        // Starting from the left normal, half a turn counter-clockwise passes through the backward
        // direction; at the far end, the right normal makes it pass through the forward one.
        Wedge(p.front(), Normal(dirs.front()), kPi, halfWidth(0), out);
        Wedge(p.back(), -Normal(dirs.back()), kPi, halfWidth(segments), out);
    }
}

}  // namespace engine
