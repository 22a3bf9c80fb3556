/*
 * Drives the line painter and the ball through the same path as the game: a test queues touches, a
 * frame applies them, the driver component steps the painter, and the events it raises end up as
 * text in the log. Positions are given in world units and turned into screen pixels on the way in.
 * Queuing alone changes nothing; a frame must run before a result can be checked. The process
 * state is reset before and after a test, since the dispatcher is shared and not part of the
 * world.
 */
#pragma once
// A world with a camera (10 units tall over the 540x960 screen), the line painter stepped every
// frame, fingers placed at world points, and a log of the bus events the play components raise.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/EngineComponents.h"
#include "engine/render/Screen.h"
#include "game/core/Reg.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/GameplayComponents.h"
#include "game/gameplay/Line.h"
#include "game/gameplay/PhysicsLinePainter.h"
#include "game/shell/ProcessState.h"

namespace tamblin::gameplay_test {

using engine::Vec2;
using engine::Vec3;

// Every gameplay event raised, in order, with its payload as text ("LineLengthChanged:0.1").
class EventLog {
public:
    // The event class in each call must fit the payload the type is raised with. A type not listed
    // here leaves no entry, so an empty log says nothing about it.
    EventLog() {
        Listen<AppEvent<float>>(AppEventType::LineLengthChanged, &EventLog::OnFloat);
        Listen<AppEvent<int>>(AppEventType::LineCountChanged, &EventLog::OnInt);
        Listen<AppEvent<bool>>(AppEventType::GAME_OVER, &EventLog::OnBool);
        for (AppEventType t : {AppEventType::StartRecord, AppEventType::DrawWhenNoInk, AppEventType::WAKE_UP_BALL,
                               AppEventType::ShowCoinWin, AppEventType::ShowCoinFail}) {
            Listen<AppEvent<>>(t, &EventLog::OnPlain);
        }
    }

    std::vector<std::string> entries;
    float charged = 0.0f;  // sum of LineLengthChanged payloads

    int Count(const std::string& prefix) const {
        int n = 0;
        // rfind with position 0 tests for "starts with" and does not search further. "GAME_OVER"
        // therefore counts both ":true" and ":false", and "LineCountChanged:1" would also count a
        // payload of 10.
        for (const auto& e : entries) n += e.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Index of the first entry starting with `prefix`; -1 when none.
    int IndexOf(const std::string& prefix) const {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        }
        return -1;
    }
    // Clears the sum along with the entries, so the two cover the same stretch of events.
    void Clear() {
        entries.clear();
        charged = 0.0f;
    }

private:
    template <class E>
    void Listen(AppEventType type, void (EventLog::*handler)(E&)) {
        // The listener is bound to this very object, so the log must not be moved or copied in
        // place of the original while events can be raised.
        Reg::EventDispatcher.AddEventListener(type, AppEventListener<E>(this, handler));
    }
    // A new event type needs a case here as well as a Listen call; without the case it is logged
    // as "other".
    static std::string Name(AppEventType t) {
        switch (t) {
            case AppEventType::LineLengthChanged: return "LineLengthChanged";
            case AppEventType::LineCountChanged: return "LineCountChanged";
            case AppEventType::GAME_OVER: return "GAME_OVER";
            case AppEventType::StartRecord: return "StartRecord";
            case AppEventType::DrawWhenNoInk: return "DrawWhenNoInk";
            case AppEventType::WAKE_UP_BALL: return "WAKE_UP_BALL";
            case AppEventType::ShowCoinWin: return "ShowCoinWin";
            case AppEventType::ShowCoinFail: return "ShowCoinFail";
            default: return "other";
        }
    }
    void OnFloat(AppEvent<float>& e) {
        charged += e.Data;
        // std::to_string writes six decimals, so a length of 0.1 is logged as
        // "LineLengthChanged:0.100000". Comparisons of whole entries must spell it that way;
        // charged serves for checks with a tolerance.
        entries.push_back(Name(e.Type) + ":" + std::to_string(e.Data));
    }
    void OnInt(AppEvent<int>& e) { entries.push_back(Name(e.Type) + ":" + std::to_string(e.Data)); }
    void OnBool(AppEvent<bool>& e) { entries.push_back(Name(e.Type) + (e.Data ? ":true" : ":false")); }
    void OnPlain(AppEvent<>& e) { entries.push_back(Name(e.Type)); }
};

// Steps the painter every frame, the way a scene controller does.
class PainterDriver : public engine::Component {
public:
    void Update() override {
        // Without a painter the frame simply passes.
        if (PhysicsLinePainter* painter = PhysicsLinePainter::Instance()) painter->Step();
    }
};

class GameplayTest : public ::testing::Test {
protected:
    // The reset comes first, so what follows starts from fresh state. The log is listening before
    // the painter exists and misses none of its events.
    GameplayTest() {
        ProcessState::ResetForTests();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        engine::RegisterEngineComponents();
        RegisterGameplayComponents();
        log = std::make_unique<EventLog>();
        engine::GameObject* camera = world.CreateGameObject("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
        // This is half the view height: 10 units over 960 pixels make 96 pixels a unit, with the
        // origin at (270, 480). Screen has these numbers built in, so world (1, 1) is pixel (366,
        // 576). Change the camera or the screen size and Screen must follow.
        camera->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
        engine::GameObject* painterObject = world.CreateGameObject("Painter");
        painter = painterObject->AddComponent<PhysicsLinePainter>();
        painterObject->AddComponent<PainterDriver>();
    }
    // The body runs before the members are destroyed, so the world and the log still exist during
    // the reset.
    ~GameplayTest() override { ProcessState::ResetForTests(); }

    // Screen pixels of a world point under the fixture's camera.
    static Vec2 Screen(Vec2 world) { return {270.0f + world.x * 96.0f, 480.0f + world.y * 96.0f}; }
    engine::Input& input() { return world.input(); }
    // Just queues the touch. Events queued for several fingers before one call of Frames take
    // effect in the same frame.
    void Press(Vec2 at, int finger = 0) { input().QueueTouch(finger, engine::TouchPhase::Began, Screen(at)); }
    void Move(Vec2 to, int finger = 0) { input().QueueTouch(finger, engine::TouchPhase::Moved, Screen(to)); }
    // LastAt already gives pixels, so there is no conversion. The press must have been applied by
    // a frame, or the finger is not found and the lift lands at the zero position.
    void Lift(int finger = 0) { input().QueueTouch(finger, engine::TouchPhase::Ended, LastAt(finger)); }
    // Queues an event and runs the frame that applies it.
    void PressNow(Vec2 at, int finger = 0) { Press(at, finger); Frames(1); }
    void MoveNow(Vec2 to, int finger = 0) { Move(to, finger); Frames(1); }
    void LiftNow(int finger = 0) { Lift(finger); Frames(1); }
    // A whole stroke through `points`, one frame a point, then the lift.
    void Stroke(const std::vector<Vec2>& points, int finger = 0) {
        // At least one point is needed, as front() of an empty vector is undefined. With a single
        // point the stroke is a tap.
        PressNow(points.front(), finger);
        for (size_t i = 1; i < points.size(); ++i) MoveNow(points[i], finger);
        LiftNow(finger);
    }
    void Frames(int n) { world.RunFrames(n); }

    // The position is the box's centre and the size its full extent: 1 wide at x 0.9 spans 0.4 to
    // 1.4. The tag doubles as the object's name.
    engine::GameObject* Box(Vec2 at, Vec2 size, const std::string& tag = "Untagged", bool trigger = false) {
        engine::GameObject* o = world.CreateGameObject(tag);
        o->tag = tag;
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return o;
    }
    Ball* MakeBall(Vec2 at, float gravityScale = 1.0f) {
        engine::GameObject* o = world.CreateGameObject("Ball");
        o->tag = "Player";
        o->transform().SetPosition(at);
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(gravityScale);
        o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        // Added last, so the Ball never sits on an object that lacks its body or collider.
        return o->AddComponent<Ball>();
    }
    std::vector<Line*> Lines() const {
        std::vector<Line*> out;
        for (Line* l : world.FindObjectsOfType<Line>()) {
            // Objects marked for destruction can still be found until they are gone. Leaving them
            // out keeps a dropped preview line from being counted.
            if (!l->isDestroying() && !l->gameObject().isDestroying()) out.push_back(l);
        }
        return out;
    }

    engine::World world;
    std::unique_ptr<EventLog> log;
    // Owned by the world through its object; the fixture just borrows the pointer.
    PhysicsLinePainter* painter = nullptr;

private:
    Vec2 LastAt(int finger) {
        for (const engine::Touch& t : input().touches()) {
            if (t.fingerId == finger) return t.position;
        }
        return {};
    }
};

}  // namespace tamblin::gameplay_test
