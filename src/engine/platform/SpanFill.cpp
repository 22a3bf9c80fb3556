/*
 * Fills shapes in two stages: triangles first append their clipped runs to the output in input
 * order, then one closing pass sorts and merges them. Neighbouring triangles that fan out from a
 * shared vertex are tried as one outline and, if it bends one way only, filled between the
 * outermost edge crossings of each row; other triangles are filled singly. The screen size and
 * scratch vectors are members rewritten as a call proceeds, so one object cannot serve two calls
 * at once.
 */
#include "engine/platform/SpanFill.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// NaN or infinity must be kept out, because converting either to int in AddRun or Rows is
// undefined.
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Columns whose centres lie in [left, right).
void AddRun(float left, float right, int y, int width, std::vector<Span>& out) {
    // Column x has its centre at x + 0.5, hence the shift before rounding up: left 2.5 and right
    // 5.5 give x0 = 2 and x1 = 5, so column 5, centred exactly on the right edge, goes to the
    // neighbour.
    int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
    int x1 = std::min(width, static_cast<int>(std::ceil(right - 0.5f)));
    if (x1 > x0) out.push_back({y, x0, x1});
}

// Rows whose centres lie in [top, bottom), clamped to the screen.
void Rows(float top, float bottom, int height, int& first, int& last) {
    first = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
    last = std::min(height, static_cast<int>(std::ceil(bottom - 0.5f)));
}

bool IsConvex(const std::vector<Vec2>& p) {
    float sign = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i];
        Vec2 b = p[(i + 1) % p.size()];
        Vec2 c = p[(i + 2) % p.size()];
        float turn = Cross({b.x - a.x, b.y - a.y}, {c.x - b.x, c.y - b.y});
        // Points in a straight line, or repeated ones, give no turn and must not settle the sign.
        if (turn == 0.0f) continue;
        if (sign == 0.0f) sign = turn;
        if ((turn > 0.0f) != (sign > 0.0f)) return false;
    }
    return true;
}

}  // namespace

void SpanFill::AddTriangle(Vec2 a, Vec2 b, Vec2 c, std::vector<Span>& out) {
    if (b.y < a.y) std::swap(a, b);
    if (c.y < b.y) std::swap(b, c);
    if (b.y < a.y) std::swap(a, b);
    if (c.y - a.y <= 0.0f) return;
    int first = 0;
    int last = 0;
    Rows(a.y, c.y, height_, first, last);
    auto along = [](Vec2 p, Vec2 q, float y) { return p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y); };
    for (int row = first; row < last; ++row) {
        float y = static_cast<float>(row) + 0.5f;
        float longSide = along(a, c, y);
        // Row centres lie in [a.y, c.y), so the side chosen here has a height above zero and the
        // division holds even when b is level with a or c.
        float shortSide = y < b.y ? along(a, b, y) : along(b, c, y);
        AddRun(std::min(longSide, shortSide), std::max(longSide, shortSide), row, width_, out);
    }
}

void SpanFill::AddConvex(const std::vector<Vec2>& p, std::vector<Span>& out) {
    float top = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::lowest();
    for (const Vec2& v : p) {
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    int first = 0;
    int last = 0;
    Rows(top, bottom, height_, first, last);
    // An outline off the screen or between two row centres covers no row; leaving here also keeps
    // a negative count from wrapping in the cast to size_t.
    if (last <= first) return;
    size_t rows = static_cast<size_t>(last - first);
    lo_.assign(rows, std::numeric_limits<float>::max());
    hi_.assign(rows, std::numeric_limits<float>::lowest());
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i];
        Vec2 b = p[(i + 1) % p.size()];
        if (a.y == b.y) continue;
        if (b.y < a.y) std::swap(a, b);
        int from = 0;
        int to = 0;
        Rows(a.y, b.y, height_, from, to);
        for (int row = from; row < to; ++row) {
            float x = a.x + (b.x - a.x) * (static_cast<float>(row) + 0.5f - a.y) / (b.y - a.y);
            // The edge's rows lie within [first, last), since top and bottom bound its ends and
            // both ranges are clamped alike, so the index stays inside lo_ and hi_.
            size_t r = static_cast<size_t>(row - first);
            lo_[r] = std::min(lo_[r], x);
            hi_[r] = std::max(hi_[r], x);
        }
    }
    for (size_t r = 0; r < rows; ++r) {
        if (lo_[r] < hi_[r]) AddRun(lo_[r], hi_[r], first + static_cast<int>(r), width_, out);
    }
}

void SpanFill::Triangles(const std::vector<Vec2>& v, int width, int height, std::vector<Span>& out) {
    width_ = width;
    height_ = height;
    out.clear();
    size_t i = 0;
    while (i + 2 < v.size()) {
        if (!Finite(v[i]) || !Finite(v[i + 1]) || !Finite(v[i + 2])) {
            i += 3;
            continue;
        }
        // A fan: following triangles share the first vertex and go on from the last one's edge.
        size_t end = i + 3;
        while (end + 2 < v.size() && v[end] == v[i] && v[end + 1] == v[end - 1] && Finite(v[end + 2])) end += 3;
        if (end - i > 3) {
            // The outline is the first triangle's leading two vertices plus the third vertex of
            // each triangle: (A, B, C), (A, C, D) becomes A, B, C, D. If it fails the test, the
            // loop below fills the same triangles singly.
            outline_.assign({v[i], v[i + 1]});
            for (size_t t = i; t < end; t += 3) outline_.push_back(v[t + 2]);
            if (IsConvex(outline_)) {
                AddConvex(outline_, out);
                i = end;
                continue;
            }
        }
        for (; i < end; i += 3) AddTriangle(v[i], v[i + 1], v[i + 2], out);
    }
    SortAndMerge(out);
}

void SpanFill::SortAndMerge(std::vector<Span>& out) {
    if (out.empty()) return;
    // A single convex shape comes out sorted, a run a row.
    bool sorted = true;
    // Two runs in the same row count as unsorted too, because they may still need merging.
    for (size_t i = 1; i < out.size() && sorted; ++i) sorted = out[i - 1].y < out[i].y;
    if (sorted) return;
    // Counting sort by row, then each row's few runs by column.
    int top = out.front().y;
    int bottom = out.front().y;
    for (const Span& s : out) {
        top = std::min(top, s.y);
        bottom = std::max(bottom, s.y);
    }
    // Counts are stored one slot late so that the running sum yields starts. Runs in rows 5, 7, 5
    // count as 0, 2, 0, 1 and sum to 0, 2, 2, 3: row 5 starts at 0, row 7 at 2, and the extra last
    // slot is no row.
    rowStart_.assign(static_cast<size_t>(bottom - top + 2), 0);
    for (const Span& s : out) ++rowStart_[static_cast<size_t>(s.y - top + 1)];
    for (size_t r = 1; r < rowStart_.size(); ++r) rowStart_[r] += rowStart_[r - 1];
    sorted_.resize(out.size());
    for (const Span& s : out) sorted_[static_cast<size_t>(rowStart_[static_cast<size_t>(s.y - top)]++)] = s;
    // rowStart_[r] now holds the end of row r.
    out.clear();
    size_t begin = 0;
    for (size_t r = 0; r + 1 < rowStart_.size(); ++r) {
        size_t end = static_cast<size_t>(rowStart_[r]);
        auto first = sorted_.begin() + static_cast<std::ptrdiff_t>(begin);
        auto last = sorted_.begin() + static_cast<std::ptrdiff_t>(end);
        std::sort(first, last, [](const Span& p, const Span& q) { return p.x0 < q.x0; });
        for (auto it = first; it != last; ++it) {
            // Runs that merely touch are joined as well: [2, 5) and [5, 9) become [2, 9). The
            // larger end is kept because a later run can lie wholly inside the earlier one.
            if (!out.empty() && out.back().y == it->y && it->x0 <= out.back().x1) {
                out.back().x1 = std::max(out.back().x1, it->x1);
            } else {
                out.push_back(*it);
            }
        }
        begin = end;
    }
}

}  // namespace engine
