#pragma once
// Turns finger strokes (or the held mouse button) into lines: one per scene, stepped every frame by
// the scene controller while the player may draw. Owns the ink budget and the bands along the top
// and bottom of the screen where no line may start.

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"
#include "game/core/AppEvent.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace tamblin {

class Line;

class PhysicsLinePainter final : public MonoSingleton<PhysicsLinePainter> {
public:
    static constexpr int kUnlimitedInk = std::numeric_limits<int>::max();

    std::string linePrefab = "Prefabs/Line";  // template of real lines and of the preview line

    std::vector<engine::Ref<engine::Rigidbody2D>> rigid2Lines;  // finished lines, in finishing order
    engine::Ref<Line> line;
    engine::Ref<Line> tempLine;
    bool isPainting = false;
    std::optional<int> fingerId;
    bool reportedFirstLine = false;
    int maxInkVolume = kUnlimitedInk;
    bool isInkExhausted = false;

    float NavBarHeight = 0.0f;  // screen pixels along the top edge where no line may start
    float BottomHeight = 0.0f;  // screen pixels along the bottom edge where no line may start

    void Awake() override;
    void OnDestroy() override;

    void Initialize(int inkBudget);
    void SetCurrentInkVolume(int inkVolume);
    void Step();

    void HandleTouch(engine::Vec3 screenPosition);
    bool StartPainting(engine::Vec3 worldPoint);
    void EndPainting();
    static bool IsTouchEnded(const engine::Touch& touch);
    static bool IsPointInsideCollider(engine::Vec3 worldPoint);
    bool IsPointInsideNavBar(engine::Vec3 worldPoint) const;
    bool IsPointInsideBottom(engine::Vec3 worldPoint) const;

    void OnGravityChangeHandler(AppEvent<float>& evt);

private:
    Line* CreateLine() const;
    void ShowBlockedPath(engine::Vec3 from, engine::Vec3 to);
    void DropPreview();
    // Whether the straight way from the line's last point to `to` runs into something solid.
    bool IsPathBlocked(engine::Vec3 from, engine::Vec3 to) const;
    // Switched-on solids, and triggers tagged "Line" or "Net", stop a line.
    static bool IsBlocking(const engine::Collider2D& collider);
};

}  // namespace tamblin
