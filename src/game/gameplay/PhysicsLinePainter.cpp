/*
 * Each Step feeds the current touch or the held mouse button to HandleTouch, which opens a line if
 * there is none, then extends it or shows a faded preview of the blocked stretch. EndPainting
 * closes the stroke, keeps its body in rigid2Lines and announces it through the dispatcher. These
 * methods share the stroke's state: isPainting, line, tempLine and fingerId. Ink is not measured
 * here: SetCurrentInkVolume only raises a flag that stops further drawing, and Initialize lowers
 * it.
 */
#include "game/gameplay/PhysicsLinePainter.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Prefabs.h"
#include "game/core/Reg.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/Line.h"
#include "game/gameplay/mechanisms/GravityZone.h"

namespace tamblin {

namespace {
constexpr float kPreviewAlpha = 0.5f;
constexpr int kPreviewSortingOrder = 2;

// Built the same way for adding and removing, so that the removal names the same object and
// method.
AppEventListener<AppEvent<float>> GravityListener(PhysicsLinePainter* painter) {
    return {painter, &PhysicsLinePainter::OnGravityChangeHandler};
}

std::optional<engine::Vec3> ScreenToWorld(engine::Vec3 screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    engine::Vec3 world = camera->ScreenToWorldPoint(screen);
    // Points are flattened to z 0, so the repeated-point test in HandleTouch compares x and y
    // alone.
    world.z = 0.0f;
    return world;
}

// Screen y of a world point; nothing without a camera.
std::optional<float> ScreenY(engine::Vec3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(world).y;
}
}  // namespace

void PhysicsLinePainter::Awake() {
    rigid2Lines.clear();
    Reg::EventDispatcher.AddEventListener(AppEventType::GRAVITY_ZONE, GravityListener(this));
}

void PhysicsLinePainter::OnDestroy() {
    Reg::EventDispatcher.RemoveEventListener(AppEventType::GRAVITY_ZONE, GravityListener(this));
    rigid2Lines.clear();
}

void PhysicsLinePainter::Initialize(int inkBudget) {
    maxInkVolume = inkBudget;
    isInkExhausted = false;
}

void PhysicsLinePainter::SetCurrentInkVolume(int inkVolume) {
    // With a budget of 300, a volume of 299 still allows drawing and 300 ends it. The unlimited
    // budget is excluded explicitly, so no volume can exhaust it.
    if (maxInkVolume != kUnlimitedInk && inkVolume >= maxInkVolume) isInkExhausted = true;
}

bool PhysicsLinePainter::IsTouchEnded(const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
}

void PhysicsLinePainter::Step() {
    const engine::Input& input = engine::Input::Current();
    if (input.touchCount() > 0) {
        const engine::Touch* chosen = nullptr;
        // Once a finger draws, it alone is followed by its id; other fingers are ignored until the
        // stroke ends.
        if (fingerId) {
            for (const engine::Touch& touch : input.touches()) {
                if (touch.fingerId == *fingerId) {
                    chosen = &touch;
                    break;
                }
            }
        } else if (!isPainting) {
            // The first live touch on a spot where a line may start becomes the drawing finger.
            // One resting on a forbidden spot is passed over, so a second finger can still draw.
            for (const engine::Touch& touch : input.touches()) {
                if (IsTouchEnded(touch)) continue;
                std::optional<engine::Vec3> world = ScreenToWorld(touch.position);
                if (world && StartPainting(*world)) {
                    chosen = &touch;
                    fingerId = touch.fingerId;
                    break;
                }
            }
        }
        if (chosen && !IsTouchEnded(*chosen)) {
            HandleTouch(chosen->position);
            return;
        }
        // Reached when the drawing finger lifts, when it is missing from the touch list, or when a
        // touch arrives during a mouse stroke, which has no fingerId. The position of the lifted
        // finger is not added to the line.
        if (chosen || isPainting) EndPainting();
        return;
    }
    if (input.GetMouseButton()) {
        HandleTouch(input.mousePosition());
        return;
    }
    EndPainting();
}

bool PhysicsLinePainter::StartPainting(engine::Vec3 worldPoint) {
    // Ink is tested before the position, so DrawWhenNoInk goes out even for a forbidden spot. A
    // held mouse button repeats it on every step, so listeners must expect duplicates.
    if (isInkExhausted) {
        Reg::EventDispatcher.DispatchEvent(AppEventType::DrawWhenNoInk);
        return false;
    }
    if (IsPointInsideNavBar(worldPoint) || IsPointInsideBottom(worldPoint) || IsPointInsideCollider(worldPoint)) {
        return false;
    }
    Reg::EventDispatcher.DispatchEvent(AppEventType::StartRecord);
    Line* created = CreateLine();
    if (!created) return false;
    // The state changes only after the line exists; a failed creation leaves the painter idle.
    line = created;
    created->BeginDraw();
    isPainting = true;
    return true;
}

bool PhysicsLinePainter::IsPointInsideNavBar(engine::Vec3 worldPoint) const {
    std::optional<float> y = ScreenY(worldPoint);
    // Screen y counts up from the bottom edge: with a height of 1000 and a band of 100, y 950 lies
    // 50 below the top and is inside, while y 900 is not.
    return y && static_cast<float>(engine::Screen::height()) - *y < NavBarHeight;
}

bool PhysicsLinePainter::IsPointInsideBottom(engine::Vec3 worldPoint) const {
    std::optional<float> y = ScreenY(worldPoint);
    return y && *y < BottomHeight;
}

bool PhysicsLinePainter::IsPointInsideCollider(engine::Vec3 worldPoint) {
    // Stricter than the path check: whatever collider the query returns forbids the start, with no
    // IsBlocking filter, and kAllLayers is searched instead of the default raycast layers.
    return engine::Physics2D::OverlapPoint(worldPoint.xy(), engine::Physics2D::kAllLayers) != nullptr;
}

void PhysicsLinePainter::HandleTouch(engine::Vec3 screenPosition) {
    std::optional<engine::Vec3> world = ScreenToWorld(screenPosition);
    if (!world) return;
    engine::Vec3 p = *world;
    // A touch stroke arrives with its line already opened by Step; a mouse stroke opens it here.
    if (!line) {
        if (!StartPainting(p)) {
            EndPainting();
            return;
        }
    }
    // When ink runs out in mid-stroke the line stays open but takes no more points until the
    // release.
    if (isInkExhausted) return;
    // A point equal to any earlier one of this line is dropped, which also covers a finger held
    // still.
    if (std::find(line->points.begin(), line->points.end(), p) != line->points.end()) return;
    if (!line->points.empty()) {
        engine::Vec3 q = line->points.back();
        // A blocked point is not stored, so the next step tests again from the same last point.
        // Once the way is clear, the line goes on straight from there.
        if (IsPathBlocked(q, p)) {
            ShowBlockedPath(q, p);
            return;
        }
    }
    DropPreview();
    line->UpdateLine(p);
}

bool PhysicsLinePainter::IsBlocking(const engine::Collider2D& collider) {
    if (!collider.isActiveAndEnabled()) return false;
    const engine::GameObject& other = collider.gameObject();
    return !collider.isTrigger() || other.CompareTag("Line") || other.CompareTag("Net");
}

// Anything solid on the way, or around its start, stops the line. Triggers that let lines through
// hide nothing behind them: every collider along the way is looked at, so a wall inside (or flush
// with) a gravity zone still stops the line, whichever was made first.
bool PhysicsLinePainter::IsPathBlocked(engine::Vec3 from, engine::Vec3 to) const {
    engine::PhysicsWorld& physics = gameObject().world().physics();
    const engine::Vec2 origin = from.xy();
    // The ray is limited to the stretch itself: from (0, 0) to (3, 4) it is 5 long, so a wall
    // beyond the new point does not count.
    const engine::Vec2 way = (to - from).xy();
    for (engine::Collider2D* inside : physics.OverlapPointAll(origin, engine::Physics2D::kDefaultRaycastLayers)) {
        if (IsBlocking(*inside)) return true;
    }
    for (const engine::RaycastHit2D& hit :
         physics.RaycastAll(origin, way, way.Length(), engine::Physics2D::kDefaultRaycastLayers)) {
        if (IsBlocking(*hit.collider)) return true;
    }
    return false;
}

void PhysicsLinePainter::ShowBlockedPath(engine::Vec3 from, engine::Vec3 to) {
    // One preview serves the whole blocked spell; later calls only replace its two end points. Its
    // colliders are turned off before it gets points, to keep it out of the path queries.
    if (!tempLine) {
        Line* preview = CreateLine();
        if (!preview) return;
        preview->HasColliders = false;
        if (preview->lineRenderer) {
            engine::LineRenderer& renderer = *preview->lineRenderer;
            engine::Color faded = renderer.startColor.WithAlpha(kPreviewAlpha);
            renderer.startColor = faded;
            renderer.endColor = faded;
            renderer.sortingOrder = kPreviewSortingOrder;
        }
        tempLine = preview;
    }
    tempLine->ResetLine({from, to});
}

void PhysicsLinePainter::DropPreview() {
    if (!tempLine) return;
    engine::Destroy(&tempLine->gameObject());
    // Cleared at once, so the next blocked step creates a fresh preview instead of reusing the one
    // being destroyed.
    tempLine = nullptr;
}

void PhysicsLinePainter::EndPainting() {
    // Step calls this on every frame without input, so ending must be harmless when nothing is
    // being drawn.
    if (!isPainting) return;
    isPainting = false;
    fingerId.reset();
    DropPreview();
    if (!line) return;
    line->EndDraw();
    engine::Rigidbody2D* body = line->myRigidBody.get();
    Ball* ball = Ball::Instance();
    // The line takes over the ball's present gravity scale, since it was not in rigid2Lines during
    // earlier gravity changes. From here on OnGravityChangeHandler keeps it up to date.
    if (body && ball && ball->ballRigidbody) body->SetGravityScale(ball->ballRigidbody->gravityScale());
    rigid2Lines.emplace_back(body);
    // Sent while `line` is still set, so listeners can look at the finished line.
    Reg::EventDispatcher.DispatchEventWith(AppEventType::LineCountChanged, 1);
    line = nullptr;
    // The ball is woken once per painter; Initialize does not reset this flag.
    if (!reportedFirstLine) {
        reportedFirstLine = true;
        Reg::EventDispatcher.DispatchEvent(AppEventType::WAKE_UP_BALL);
    }
}

void PhysicsLinePainter::OnGravityChangeHandler(AppEvent<float>& evt) {
    for (auto& body : rigid2Lines) {
        // Entries can be empty, either because the line had no body or because the body has since
        // been destroyed.
        if (body) body->SetGravityScale(GravityZone::Follow(body->gravityScale(), evt.Data));
    }
}

Line* PhysicsLinePainter::CreateLine() const {
    engine::GameObject* object = engine::Prefabs::Instantiate(linePrefab);
    Line* created = object ? object->GetComponent<Line>() : nullptr;
    if (!created) {
        engine::Log::Error("Line template '{0}' has no line", linePrefab);
        // An object without a Line is removed again, so a wrong template leaves nothing behind in
        // the scene. Callers get null in both failure cases.
        if (object) engine::Destroy(object);
    }
    return created;
}

}  // namespace tamblin
