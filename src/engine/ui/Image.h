#pragma once
// A widget that shows a sprite (an image resource) or a plain colour over its rectangle. A filled
// image shows only part of itself: a share `fillAmount` of its width, its height, or of a full turn
// around its centre. A plain-colour image may have rounded corners (panels).

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

struct Rect;

enum class ImageType { Simple = 0, Filled = 1 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
// Where the fill starts: Horizontal left/right; Vertical bottom/top; Radial360 bottom, right, top, left.
enum class FillOrigin { Start = 0, Second = 1, Third = 2, Fourth = 3 };

class Image : public Graphic {
public:
    std::string sprite;  // image resource path; empty for a plain colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float cornerRadius = 0.0f;  // plain colour only, in widget units

    void Populate(const GraphicContext& context) const override;
    std::optional<Vec2> preferredSize() const override;

    // The rectangle it draws in, in local units: the whole rect, or the sprite's shape fitted into it.
    Rect drawRect() const;

private:
    std::optional<Vec2> spriteSize() const;
    void AddQuad(const GraphicContext& context, const Rect& r, Vec2 uvMin, Vec2 uvMax) const;
    void AddPolygon(const GraphicContext& context, const Rect& bounds, const std::vector<Vec2>& outline) const;
    void AddRadial(const GraphicContext& context, const Rect& r) const;
};

}  // namespace engine
