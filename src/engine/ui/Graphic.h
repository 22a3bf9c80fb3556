#pragma once
// Base of the widgets that draw (image, raw image, text): a colour, whether pointer hits stop on
// it, and a tint that selectables (buttons) fade to show their state. The canvas asks each visible
// graphic, in hierarchy order, to add its draw commands.

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class RectTransform;

// Where and how one graphic draws this frame.
struct GraphicContext {
    DrawList& list;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float alpha = 1.0f;                // canvas groups above, multiplied
    std::optional<ScreenRect> clip;  // rect masks above, intersected

    // A command added to the list with the sorting and clip filled in and `color` already faded by
    // the groups; valid until the next command is added.
    DrawCommand& Command(DrawCommand::Kind kind, Color color) const;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Set by selectables; multiplies `color` when drawing.
    Color tint = Color::White();

    RectTransform& rectTransform() const;
    // The colour it draws with, before canvas groups.
    Color drawColor() const { return color * tint; }

    virtual void Populate(const GraphicContext& context) const = 0;
    // Whether a pointer at this screen point hits it (its rectangle, by default).
    virtual bool Raycast(Vec2 screen) const;

    // Its preferred size for layout, when it has one of its own (text, sprites).
    virtual std::optional<Vec2> preferredSize() const { return std::nullopt; }

    void Awake() override;

protected:
    // The corners of the rectangle on screen: bottom-left, bottom-right, top-right, top-left.
    void ScreenQuad(Vec2 out[4]) const;
};

}  // namespace engine
