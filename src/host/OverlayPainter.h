#pragma once
// Plain shapes and texts for the desktop host's pieces, added to a draw list at one sorting
// layer and order: rectangles, rounded panels, labels, images and labelled buttons.

#include <string>

#include "engine/render/DrawList.h"

namespace tamblin::host {

class OverlayPainter {
public:
    // `list` must outlive the painter.
    OverlayPainter(engine::DrawList& list, int sortingLayer, int order)
        : list_(list), sortingLayer_(sortingLayer), order_(order) {}

    void Fill(const engine::ScreenRect& r, engine::Color color);
    void Rounded(const engine::ScreenRect& r, float radius, engine::Color color);
    void Text(const std::string& text, const engine::ScreenRect& r, float size, engine::Color color,
              bool bold = false);
    // `texture` is a texture key or an image resource path.
    void Image(const std::string& texture, const engine::ScreenRect& r);
    // A rounded button with a white bold label; `scale` is the screen's size against 540x960.
    void Button(const engine::ScreenRect& r, const std::string& label, engine::Color color, float scale);

private:
    // A command added to the list with this painter's sorting.
    engine::DrawCommand& Base(engine::DrawCommand::Kind kind, engine::Color color);

    engine::DrawList& list_;
    int sortingLayer_;
    int order_;
};

}  // namespace tamblin::host
