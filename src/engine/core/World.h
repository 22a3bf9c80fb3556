#pragma once
// The world: every game object, the clock, routines, physics, input and scene loading, and the
// frame loop that drives them. One world is current at a time: the one running a frame, else the
// most recently created one that still exists; only World itself changes which. Code with a world
// at hand (a component's gameObject().world()) uses it; the static shorthands (Time, Input,
// Physics2D, Destroy) reach the current one through World::Current().

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

class PhysicsWorld;
class Input;
class SceneLoader;

// Points in a frame where outside systems (backends, tweens, messages, rendering) hook in.
enum class FramePhase {
    FrameStart,   // before input and anything else: queued messages are delivered here
    BeforeUpdate, // after physics, before Update: pointer events
    LateUpdate,   // after LateUpdate: tweens, layout
    Render,       // canvases and other draw sources add to the frame's draw list (see SetRenderOnDemand)
    Paint,        // the display draws the frame's list; end-of-frame routines can then read it
    EndOfFrame,   // after end-of-frame routines, before destruction
};
inline constexpr size_t kFramePhaseCount = 6;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently created world that still exists.
    static World& Current();
    static World* TryCurrent();

    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Destroys a game object (with its children) or a component at the end of the frame.
    void Destroy(Object* object);
    // Destroys after `delaySeconds` of game time.
    void Destroy(Object* object, double delaySeconds);
    // Destroys at once; for scene unloading and teardown.
    void DestroyImmediate(GameObject* object);

    // Runs one frame that lasted `unscaledDelta` seconds of real time.
    void Frame(double unscaledDelta);
    // Runs `count` frames of 1/60 s.
    void RunFrames(int count);

    // On demand, frames skip their Render phase: a display that paints only when its pixels are
    // read runs it late through RenderSkippedFrame, and nothing is drawn that nobody looks at.
    void SetRenderOnDemand(bool onDemand) { renderOnDemand_ = onDemand; }
    bool renderOnDemand() const { return renderOnDemand_; }
    // Runs the current frame's Render phase if the frame skipped it and has not run it since.
    void RenderSkippedFrame();

    // A hook added while hooks run first runs at its phase's next turn; a removed one never runs again.
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    // Counts every change of a transform in this world (moves, turns, scalings, re-parentings),
    // so that systems keeping a copy of poses (physics) know when to look again.
    uint64_t transformWrites() const { return transformWrites_; }
    void NoteTransformWrite() { ++transformWrites_; }

    Clock& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    PhysicsWorld& physics() { return *physics_; }
    Input& input() { return *input_; }
    SceneLoader& scenes() { return *scenes_; }

    // Changes whenever an object or a component is added or removed, to a value no world has had
    // before: what caches of the world's components (ComponentCache) are keyed by.
    uint64_t structureVersion() const { return structureVersion_; }
    // Every component of every object in creation order, doomed ones included; rebuilt only when
    // the structure has changed.
    const std::vector<Component*>& AllComponents() const;

    // Every live game object in creation order (children included).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> RootObjects() const;
    // Active objects only. A name with '/' is a path up through the parents ("Danger/Bottom": an
    // object "Bottom" whose parent is "Danger"); a leading '/' ties the path to a root object.
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;     // active objects only
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->destroying_ || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (o->destroying_ || (!includeInactive && !o->activeInHierarchy())) continue;
            for (T* t : o->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }

private:
    friend class GameObject;

    void NoteStructureChange();
    // Calls `fn` for every component there is as it begins, in creation order.
    template <class Fn>
    void ForEachComponent(Fn&& fn);
    void StartPending();
    void RunFixedSteps();
    void RunHooks(FramePhase phase);
    void FlushDestroyed();
    void MarkDestroying(GameObject& object);
    void TearDown(GameObject& object);
    void Erase(GameObject* object);

    struct Hook {
        int id;  // 0 once removed
        std::function<void()> fn;
    };
    void DropRemovedHooks();

    World* previous_;
    uint64_t structureVersion_ = 0;
    mutable uint64_t componentsVersion_ = 0;  // the structure allComponents_ was built for
    mutable std::vector<Component*> allComponents_;
    std::vector<Component*> phaseComponents_;
    int phaseDepth_ = 0;
    Clock clock_;
    RoutineScheduler routines_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<SceneLoader> scenes_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    struct TimedDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys_;
    void RunTimedDestroys();
    bool hasPendingDestroys_ = false;
    // Per phase, in the order added. Boxed, so a hook that adds hooks while it runs stays in place;
    // removal while hooks run only marks, and the marked go once no hook runs.
    std::array<std::vector<std::unique_ptr<Hook>>, kFramePhaseCount> hooks_;
    int runningHooks_ = 0;
    bool renderOnDemand_ = false;
    bool renderSkipped_ = false;  // this frame's Render phase is still to run
    bool hooksRemoved_ = false;
    int nextHookId_ = 1;
    double fixedAccumulator_ = 0.0;
    uint64_t transformWrites_ = 0;
    bool inFrame_ = false;
};

// Shorthand for the current world, in the engine's usual shape.
inline void Destroy(Object* object) { World::Current().Destroy(object); }
inline void Destroy(Object* object, double delaySeconds) { World::Current().Destroy(object, delaySeconds); }

}  // namespace engine
