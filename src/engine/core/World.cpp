/*
 * Owns the game objects and drives them through the frame: starting, fixed steps, updates, hooks,
 * then destruction. Destroy only marks its target and queues the work; FlushDestroyed later runs
 * the callbacks and frees the memory, so components can destroy things from inside a phase. Phases
 * walk a copy of the component list, which is rebuilt when the structure version moves. While a
 * world runs a frame or its destructor it makes itself current, so callbacks that ask for the
 * current world reach the right one.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/log/Assert.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

namespace {
World* g_current = nullptr;
uint64_t g_structureChanges = 0;  // across all worlds, so no two structures share a version
// Bounds the cost of a slow frame: at 1/60 s a step, a delta of 0.5 s holds 30 steps, of which 5
// run.
constexpr int kMaxFixedStepsPerFrame = 5;

// Keeps one component's failure from stopping the phase for the others. Only exceptions derived
// from std::exception are caught; anything else passes through.
template <class Fn>
void Guard(const char* what, const Component& c, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("{0} of a component on '{1}' failed: {2}", what, c.gameObject().name, e.what());
    }
}
}  // namespace

World::World()
    : previous_(g_current),
      routines_(clock_),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      input_(std::make_unique<Input>()),
      scenes_(std::make_unique<SceneLoader>(*this)) {
    // Set after the members are built, so the constructors of physics, input and scenes still see
    // the outer world as current.
    g_current = this;
    NoteStructureChange();
}

World::~World() {
    World* outer = g_current;
    g_current = this;
    // Everything is marked before any callback runs, so no OnDisable or OnDestroy finds an object
    // here that still looks alive. The objects are then freed while scenes and physics still
    // exist.
    for (auto& o : objects_) MarkDestroying(*o);
    for (auto& o : objects_) TearDown(*o);
    objects_.clear();
    scenes_.reset();
    physics_.reset();
    g_current = (outer == this) ? previous_ : outer;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("No engine world exists");
    return *g_current;
}

World* World::TryCurrent() { return g_current; }

GameObject* World::CreateGameObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    NoteStructureChange();
    GameObject* object = objects_.back().get();
    // The world position is not kept, so the local pose stands and a new child starts at its
    // parent's origin.
    if (parent) object->SetParent(parent, false);
    return object;
}

void World::Destroy(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (!TAMBLIN_ASSERT(&go->world() == this, "an object destroyed by another world")) return;
        // A second Destroy of the same target changes nothing, so its callbacks are not queued
        // twice.
        if (go->destroying_) return;
        MarkDestroying(*go);
        hasPendingDestroys_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (!TAMBLIN_ASSERT(&c->gameObject().world() == this, "a component destroyed by another world")) return;
        if (c->destroying_) return;
        c->destroying_ = true;
        // Held as a Ref, which reads empty if the component is freed before its turn comes.
        pendingComponentDestroys_.emplace_back(c);
        hasPendingDestroys_ = true;
    }
}

void World::Destroy(Object* object, double delaySeconds) {
    if (!object) return;
    // The Ref lets the target die earlier by other means; the entry is then simply dropped. With
    // the clock at 10, a delay of 2 falls due in the first frame whose time reaches 12.
    timedDestroys_.push_back({Ref<Object>(object), clock_.time() + delaySeconds});
}

void World::RunTimedDestroys() {
    std::vector<TimedDestroy> due;
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        if (!it->target || clock_.time() >= it->at) {
            due.push_back(*it);
            it = timedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& d : due) {
        if (d.target) Destroy(d.target.get());
    }
}

// Marks the whole subtree. The components are flagged directly and not queued, since they are torn
// down and freed with their objects.
void World::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    for (auto& c : object.components_) c->destroying_ = true;
    for (GameObject* child : object.children_) MarkDestroying(*child);
}

// Uses two passes, so every component of the object has had OnDisable before the first OnDestroy
// runs. The enabled flag is cleared before the call, so OnDisable is not repeated, and a component
// that never awoke gets no OnDestroy.
void World::TearDown(GameObject& object) {
    for (auto& c : object.components_) {
        routines_.StopAll(*c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            Guard("OnDisable", *c, [&] { c->OnDisable(); });
        }
    }
    for (auto& c : object.components_) {
        if (c->awoken_) Guard("OnDestroy", *c, [&] { c->OnDestroy(); });
    }
}

void World::Erase(GameObject* object) {
    GameObject* parent = object->parent_;
    // A doomed parent is on its way out too, so its child list is left as it is.
    if (parent && !parent->destroying_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
    }
}

void World::DestroyImmediate(GameObject* object) {
    if (!object) return;
    if (!TAMBLIN_ASSERT(&object->world() == this, "an object destroyed by another world")) return;
    MarkDestroying(*object);
    hasPendingDestroys_ = true;
    // Flushes everything pending, not just this object: anything passed to Destroy earlier in the
    // frame goes now as well.
    FlushDestroyed();
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more; go on until nothing is left.
    while (hasPendingDestroys_) {
        // Cleared before the work, so a Destroy made by a callback sets it again and brings
        // another round.
        hasPendingDestroys_ = false;

        std::vector<Ref<Component>> components;
        components.swap(pendingComponentDestroys_);
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            GameObject& owner = c->gameObject();
            routines_.StopAll(*c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                Guard("OnDisable", *c, [&] { c->OnDisable(); });
            }
            if (c->awoken_) Guard("OnDestroy", *c, [&] { c->OnDestroy(); });
            if (owner.destroying_) continue;  // goes with its object below
            auto& list = owner.components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
            NoteStructureChange();
            // The owner takes the new number too, so whoever watches only this object notices the
            // loss.
            owner.componentsVersion_ = structureVersion_;
        }

        std::vector<GameObject*> doomed;
        for (auto& o : objects_) {
            if (o->destroying_) doomed.push_back(o.get());
        }
        // Goes back to the loop's test and does not return, as the component callbacks above may
        // have asked for more.
        if (doomed.empty()) continue;
        // All callbacks run before anything is unlinked or freed, so they can still reach other
        // doomed objects. Erase then reads the parent, which must also still exist, so freeing
        // comes last.
        for (GameObject* o : doomed) TearDown(*o);
        for (GameObject* o : doomed) Erase(o);
        // Objects destroyed during this teardown are marked now but go in the next round.
        std::unordered_set<GameObject*> gone(doomed.begin(), doomed.end());
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                      [&](const std::unique_ptr<GameObject>& o) { return gone.count(o.get()) > 0; }),
                       objects_.end());
        NoteStructureChange();
    }
}

void World::NoteStructureChange() { structureVersion_ = ++g_structureChanges; }

const std::vector<Component*>& World::AllComponents() const {
    // Marking something for destruction does not move the version, so doomed components stay
    // listed until they are freed.
    if (componentsVersion_ != structureVersion_) {
        componentsVersion_ = structureVersion_;
        allComponents_.clear();
        for (const auto& o : objects_) {
            for (const auto& c : o->components_) allComponents_.push_back(c.get());
        }
    }
    return allComponents_;
}

template <class Fn>
void World::ForEachComponent(Fn&& fn) {
    // A copy, as a phase may add and remove components; kept, so it need not allocate, except in a
    // frame run from inside a frame.
    std::vector<Component*> nested;
    std::vector<Component*>& list = phaseDepth_ == 0 ? phaseComponents_ : nested;
    const std::vector<Component*>& all = AllComponents();
    list.assign(all.begin(), all.end());
    // Restores the depth even when fn throws something that Guard does not catch.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    } depth(phaseDepth_);
    for (Component* c : list) fn(c);
}

void World::StartPending() {
    ForEachComponent([](Component* c) {
        if (c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) return;
        // Set before the call, so a Start that throws is not tried again. Components that are
        // inactive now are looked at again next frame.
        c->started_ = true;
        Guard("Start", *c, [&] { c->Start(); });
    });
}

// Turns the varying frame time into whole steps and carries the rest over. With 1/60 s steps, a
// delta of 0.04 s runs two and leaves about 0.0067 s for the next frame.
void World::RunFixedSteps() {
    fixedAccumulator_ += clock_.deltaTime();
    int steps = 0;
    // The small tolerance keeps rounding from delaying a step when the accumulated time should
    // equal one exactly.
    while (fixedAccumulator_ + 1e-9 >= Clock::kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= Clock::kFixedDeltaTime;
        ++steps;
        ForEachComponent([](Component* c) {
            if (c->started_ && c->isActiveAndEnabled()) Guard("FixedUpdate", *c, [&] { c->FixedUpdate(); });
        });
        physics_->Step(static_cast<float>(Clock::kFixedDeltaTime));
        physics_->DeliverContacts();
    }
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;  // a long stall is not caught up
}

void World::Frame(double unscaledDelta) {
    // A frame run from inside a frame (an Update that runs frames) would step and destroy under
    // the feet of the one running.
    if (!TAMBLIN_ASSERT(!inFrame_, "a frame run from inside a frame")) return;
    inFrame_ = true;
    World* outer = g_current;
    g_current = this;
    clock_.BeginFrame(unscaledDelta);
    renderSkipped_ = false;
    RunHooks(FramePhase::FrameStart);
    input_->BeginFrame();
    scenes_->Advance();
    // Comes before the fixed steps and updates, which skip whatever has not started. A component
    // added during Update therefore gets its first Update next frame, after its Start.
    StartPending();
    RunFixedSteps();
    RunHooks(FramePhase::BeforeUpdate);
    ForEachComponent([](Component* c) {
        if (c->started_ && c->isActiveAndEnabled()) Guard("Update", *c, [&] { c->Update(); });
    });
    routines_.ResumeFrame();
    ForEachComponent([](Component* c) {
        if (c->started_ && c->isActiveAndEnabled()) Guard("LateUpdate", *c, [&] { c->LateUpdate(); });
    });
    RunHooks(FramePhase::LateUpdate);
    if (renderOnDemand_) {
        renderSkipped_ = true;
    } else {
        RunHooks(FramePhase::Render);
    }
    RunHooks(FramePhase::Paint);
    routines_.ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    // Runs just before the flush, so targets that fall due are freed in this same frame.
    RunTimedDestroys();
    FlushDestroyed();
    routines_.DropOrphans();
    g_current = outer;
    inFrame_ = false;
}

void World::RenderSkippedFrame() {
    if (!renderSkipped_) return;
    // Cleared before the hooks run, so a Render hook that calls back here returns at once and the
    // phase runs no more than once per frame.
    renderSkipped_ = false;
    World* outer = g_current;
    g_current = this;
    RunHooks(FramePhase::Render);
    g_current = outer;
}

void World::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame(Clock::kFixedDeltaTime);
}

int World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_[static_cast<size_t>(phase)].push_back(std::make_unique<Hook>(Hook{id, std::move(hook)}));
    return id;
}

void World::RemoveFrameHook(int id) {
    for (auto& phase : hooks_) {
        for (auto& h : phase) {
            if (h->id != id) continue;
            h->id = 0;
            hooksRemoved_ = true;
            // While hooks run, the entry is only marked: dropping it could destroy the very
            // closure that is executing.
            if (runningHooks_ == 0) DropRemovedHooks();
            return;
        }
    }
}

void World::DropRemovedHooks() {
    hooksRemoved_ = false;
    for (auto& phase : hooks_) std::erase_if(phase, [](const std::unique_ptr<Hook>& h) { return h->id == 0; });
}

void World::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<size_t>(phase)];
    ++runningHooks_;
    // By index and up to the count at the start: a hook may add hooks, which moves the list.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Hook& h = *list[i];
        if (h.id == 0) continue;
        try {
            h.fn();
        } catch (const std::exception& e) {
            Log::Error("A frame hook failed: {0}", e.what());
        }
    }
    // Only the outermost run sweeps, as an outer one still holds a reference into its list.
    if (--runningHooks_ == 0 && hooksRemoved_) DropRemovedHooks();
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (!o->parent_ && !o->destroying_) roots.push_back(o.get());
    }
    return roots;
}

namespace {
// Whether `object` ends the path `segments` (names from the top down).
bool EndsPath(const GameObject& object, const std::vector<std::string>& segments, bool fromRoot) {
    const GameObject* o = &object;
    // Compares from the last name upwards: for "Danger/Bottom" the object must be "Bottom" and its
    // parent "Danger".
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        if (!o || o->name != *it) return false;
        o = o->parent();
    }
    // By now o is the parent of the topmost match, so null means that match was a root.
    return !fromRoot || o == nullptr;
}

std::vector<std::string> PathSegments(const std::string& path, size_t from) {
    std::vector<std::string> segments;
    for (;;) {
        size_t slash = path.find('/', from);
        // Empty segments are kept: "a/" gives "a" and "", which matches only an object with an
        // empty name under "a".
        segments.push_back(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) return segments;
        from = slash + 1;
    }
}
}  // namespace

GameObject* World::Find(const std::string& name) const {
    bool isPath = name.find('/') != std::string::npos;
    // An empty name is not a path, so front() is not called on an empty string.
    bool fromRoot = isPath && name.front() == '/';
    std::vector<std::string> segments = isPath ? PathSegments(name, fromRoot ? 1 : 0) : std::vector<std::string>{};
    for (const auto& o : objects_) {
        if (o->destroying_ || !o->activeInHierarchy()) continue;
        // The first match in creation order wins, so with duplicate names the oldest active object
        // is returned.
        if (isPath ? EndsPath(*o, segments, fromRoot) : o->name == name) return o.get();
    }
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    for (const auto& o : objects_) {
        if (!o->destroying_ && o->activeInHierarchy() && o->tag == tag) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (!o->destroying_ && o->activeInHierarchy() && o->tag == tag) found.push_back(o.get());
    }
    return found;
}

}  // namespace engine
