/*
 * What the drawing widgets share: filling in a draw command from the context, finding their
 * rectangle, testing a point against it and mapping its corners to the screen.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

DrawCommand& GraphicContext::Command(DrawCommand::Kind kind, Color c) const {
    DrawCommand& command = list.Add(kind);
    command.sortingLayer = sortingLayer;
    command.order = sortingOrder;
    // Only the alpha is faded: 0.8 under groups that multiply to 0.5 draws at 0.4.
    command.color = c.WithAlpha(c.a * alpha);
    command.clip = clip;
    return command;
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    UiSystem::Of(gameObject().world());
}

RectTransform& Graphic::rectTransform() const {
    auto* rt = GetComponent<RectTransform>();
    // Adds the missing component on demand, so callers get a valid reference even before Awake has
    // run.
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    return *rt;
}

bool Graphic::Raycast(Vec2 screen) const { return rectTransform().ContainsScreenPoint(screen); }

void Graphic::ScreenQuad(Vec2 out[4]) const {
    const RectTransform& rt = rectTransform();
    Rect r = rt.rect();
    ScreenMap map = rt.screenMap();
    // Each corner is mapped on its own, so the quad need not line up with the screen's axes.
    out[0] = map({r.x, r.y});
    out[1] = map({r.x + r.width, r.y});
    out[2] = map({r.x + r.width, r.y + r.height});
    out[3] = map({r.x, r.y + r.height});
}

}  // namespace engine
