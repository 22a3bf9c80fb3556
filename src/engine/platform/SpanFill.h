#pragma once
// Turns a triangle list into the horizontal pixel runs it covers: a pixel is in when its centre
// is (edges half-open, so triangles sharing an edge neither gap nor overlap), and runs of
// overlapping triangles are merged, so a translucent shape is blended once everywhere.
// Filling runs is far cheaper for a software renderer than rasterising triangles one by one;
// convex fans (circles, panels, round caps) are filled as one polygon, a run a row.
// Internal to the engine: only src/engine includes it (tests may).

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct Span {
    int y = 0;   // pixel row, from the top
    int x0 = 0;  // first pixel column
    int x1 = 0;  // one past the last
};

class SpanFill {
public:
    // `vertices` are in pixels with y down, three a triangle (a trailing partial triangle is
    // ignored); only rows 0..height-1 and columns 0..width-1 are produced. `out` is replaced by
    // the runs, sorted by row and then column. Keeps its scratch space between calls.
    void Triangles(const std::vector<Vec2>& vertices, int width, int height, std::vector<Span>& out);

private:
    void AddTriangle(Vec2 a, Vec2 b, Vec2 c, std::vector<Span>& out);
    void AddConvex(const std::vector<Vec2>& outline, std::vector<Span>& out);
    void SortAndMerge(std::vector<Span>& out);

    int width_ = 0;
    int height_ = 0;
    std::vector<Vec2> outline_;
    std::vector<float> lo_;
    std::vector<float> hi_;
    std::vector<int> rowStart_;
    std::vector<Span> sorted_;
};

}  // namespace engine
