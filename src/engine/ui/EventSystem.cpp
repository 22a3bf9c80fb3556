/*
 * Process drives everything: it gathers the frame's graphics once, then takes each pointer through
 * locating, pressing, moving and releasing. A pointer's state lives in pointers_ from frame to
 * frame, keyed by its id. Locate has to run first, because the other steps read the hit object and
 * the movement it stores. Press picks the objects that take the press and the drag, and Move and
 * Release keep talking to those, wherever the pointer has gone since.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void EventSystem::Locate(Pointer& p, Vec2 position) {
    // Taken before the position is overwritten, as it needs the previous one.
    p.data.delta = position - p.data.position;
    p.data.position = position;
    GameObject* hit = ui_.Raycast(position, &visits_);
    p.data.pointerCurrentRaycast = hit;
}

// Compares the objects entered before with the target and all its parents, sends the exits, then
// the enters. Moving from one button to its neighbour in the same panel tells both buttons but not
// the panel, which is in both chains.
void EventSystem::Hover(Pointer& p, GameObject* target) {
    std::vector<GameObject*>& chain = chain_;
    chain.clear();
    for (GameObject* o = target; o; o = o->parent()) chain.push_back(o);
    auto inChain = [&](GameObject* o) { return std::find(chain.begin(), chain.end(), o) != chain.end(); };
    // Nothing to tell when the pointer stays over the same objects.
    if (chain.size() == p.hovered.size() &&
        std::equal(chain.begin(), chain.end(), p.hovered.begin(), [](GameObject* o, const Ref<GameObject>& r) { return r.get() == o; })) {
        p.data.pointerEnter = target;
        return;
    }
    // A copy, because p.hovered is rebuilt below while the old list is still needed to tell which
    // objects are new.
    std::vector<Ref<GameObject>> old = p.hovered;
    for (auto& ref : old) {
        if (ref && !inChain(ref.get()))
            ExecuteEvents::Execute<IPointerExitHandler>(ref.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    }
    p.hovered.clear();
    for (GameObject* o : chain) {
        bool wasIn = std::any_of(old.begin(), old.end(), [o](const Ref<GameObject>& r) { return r.get() == o; });
        p.hovered.emplace_back(o);
        if (!wasIn)
            ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    }
    p.data.pointerEnter = target;
}

void EventSystem::Press(Pointer& p) {
    PointerEventData& d = p.data;
    GameObject* hit = d.pointerCurrentRaycast.get();
    p.pressed = true;
    d.eligibleForClick = true;
    d.dragging = false;
    // Set before any handler runs, so a handler that turns it off during the press lets the drag
    // begin without the threshold.
    d.useDragThreshold = true;
    d.delta = {};
    d.pressPosition = d.position;
    d.pressEventCamera = nullptr;
    if (hit) {
        if (Canvas* c = hit->GetComponentInParent<Canvas>()) {
            Canvas* root = c->rootCanvas();
            // The root canvas decides the camera; under an overlay root it stays null.
            if (root->renderMode == RenderMode::ScreenSpaceCamera)
                d.pressEventCamera = root->worldCamera ? root->worldCamera.get() : Camera::main();
        }
    }
    Hover(p, hit);

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Without a down handler, the nearest click handler stands in as the pressed object, so that
    // Release can match it and send the click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    d.pointerPress = pressed;
    d.rawPointerPress = hit;

    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    d.pointerDrag = drag;
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(Pointer& p) {
    PointerEventData& d = p.data;
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging) {
        float moved = Vec2::Distance(d.position, d.pressPosition);
        // Measured in a straight line from the press position: at a threshold of 10, a distance of
        // 6 does nothing and 10 starts the drag. Once dragging is set, coming back nearer doesn't
        // stop it.
        if (d.useDragThreshold && moved < pixelDragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    // A drag taken by another object than the press cancels the press: no click follows.
    if (d.pointerPress && d.pointerPress.get() != drag) {
        // A button inside a scroll view gets its up event here once the view takes the drag. When
        // one object takes both press and drag, the press stays eligible for a click.
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // pointerDrag is read again because the handlers called above can change it. A resting pointer
    // sends no drag event.
    if (d.IsPointerMoving() && d.pointerDrag)
        ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p, bool isTouch) {
    PointerEventData& d = p.data;
    GameObject* hit = d.pointerCurrentRaycast.get();
    GameObject* pressed = d.pointerPress.get();
    if (pressed) ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The up event goes out wherever the release happens, but a click needs the release to lead to
    // the same object as the press.
    if (pressed && pressed == clickHandler && d.eligibleForClick) {
        double now = World::Current().clock().unscaledTime();
        // A click less than 0.3 seconds after the last one adds to the count: after a click at
        // 1.0, one at 1.2 counts 2 and one at 1.6 is back to 1. Unscaled time keeps this
        // independent of the game's time scale.
        d.clickCount = (now - d.clickTime < 0.3) ? d.clickCount + 1 : 1;
        d.clickTime = now;
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.pointerDrag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Cleared only after the up, click and end drag calls, whose handlers can still read the state
    // of the press.
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    p.pressed = false;
    // A lifted finger is no longer anywhere; the mouse still hovers.
    if (isTouch) Hover(p, nullptr);
}

void EventSystem::Process(const Input& input) {
    ui_.CollectGraphics(visits_);
    std::vector<int>& seen = seen_;
    seen.clear();
    for (const Touch& t : input.touches()) {
        seen.push_back(t.fingerId);
        auto [it, fresh] = pointers_.try_emplace(t.fingerId);
        Pointer& p = it->second;
        // A new finger starts where it is, so its first delta is zero and not a jump from the
        // origin.
        if (fresh) p.data.position = t.position;
        p.data.pointerId = t.fingerId;
        Locate(p, t.position);
        bool ends = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // A finger can come down and go up within one frame: press, then release.
        if (t.phase == TouchPhase::Began || (ends && !p.pressed)) {
            // A finger id that begins again while still held has its old press finished first, so
            // each down event is paired with an up.
            if (p.pressed) Release(p, true);
            Press(p);
        } else {
            Move(p);
        }
        if (ends) {
            Release(p, true);
            // Destroys the Pointer that p refers to, so nothing may use p after this.
            pointers_.erase(t.fingerId);
        }
    }
    // Fingers gone without an end (the input was reset) are released where they were.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (it->first != PointerEventData::kMousePointerId && std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            if (it->second.pressed) Release(it->second, true);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }

    auto [it, fresh] = pointers_.try_emplace(PointerEventData::kMousePointerId);
    Pointer& mouse = it->second;
    mouse.data.pointerId = PointerEventData::kMousePointerId;
    if (fresh) mouse.data.position = input.mousePosition();
    Locate(mouse, input.mousePosition());
    // While the button is held, enter and exit events pause; the Hover call after the release
    // catches up with what lies under the mouse by then.
    if (!mouse.pressed) Hover(mouse, mouse.data.pointerCurrentRaycast.get());
    if (input.GetMouseButtonDown()) {
        if (mouse.pressed) Release(mouse, false);
        Press(mouse);
    } else if (mouse.pressed) {
        Move(mouse);
    }
    if (input.GetMouseButtonUp() && mouse.pressed) {
        Release(mouse, false);
        Hover(mouse, mouse.data.pointerCurrentRaycast.get());
    }
    // The visits hold plain pointers to graphics and canvases, which may be gone by the next
    // frame.
    visits_.clear();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.data.pointerCurrentRaycast;
}

// The returned pointers lead into pointers_, so they are good only until a later Process erases
// that finger's entry.
std::vector<const PointerEventData*> EventSystem::pressedPointers() const {
    std::vector<const PointerEventData*> out;
    for (const auto& [id, p] : pointers_) {
        if (p.pressed) out.push_back(&p.data);
    }
    return out;
}

}  // namespace engine
