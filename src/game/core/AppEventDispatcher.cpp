/*
 * Keeps one listener list per event kind and delivers a raised event synchronously to the list of
 * its kind. A single destroy observer, registered when the first owned listener is added, removes
 * the entries of destroyed owners from every list.
 */
#include "game/core/AppEventDispatcher.h"

#include "engine/core/Object.h"

namespace tamblin {

AppEventDispatcher::~AppEventDispatcher() {
    if (destroyObserver_ >= 0) engine::Object::RemoveDestroyObserver(destroyObserver_);
}

void AppEventDispatcher::RemoveAllListeners() { eventListeners.clear(); }

size_t AppEventDispatcher::ListenerCount(AppEventType type) const {
    auto found = eventListeners.find(type);
    return found == eventListeners.end() ? 0 : found->second->Size();
}

void AppEventDispatcher::DispatchEvent(AppEvent<>& evt) {
    auto found = eventListeners.find(evt.Type);
    if (found == eventListeners.end()) return;
    // Holds the list through the delivery, since a handler may clear the map or dispose the bus.
    std::shared_ptr<ListenerList> list = found->second;
    list->Deliver(evt);
}

void AppEventDispatcher::DispatchEvent(AppEventType type) {
    AppEvent<> evt(type);
    DispatchEvent(evt);
}

// Afterwards raises reach nobody and adding a listener throws. Calling it again does nothing.
void AppEventDispatcher::Dispose() {
    if (disposed) return;
    eventListeners.clear();
    if (destroyObserver_ >= 0) engine::Object::RemoveDestroyObserver(destroyObserver_);
    // Stops the destructor from removing the same observer twice.
    destroyObserver_ = -1;
    disposed = true;
}

// Subscribers are expected to unsubscribe when they go, but one that forgets must not leave a
// dangling owner behind in a bus that outlives every scene.
void AppEventDispatcher::WatchOwner(const engine::Object* owner) {
    // One observer serves all owners, so later calls return early, as do listeners without an
    // owner.
    if (owner == nullptr || destroyObserver_ >= 0) return;
    destroyObserver_ = engine::Object::AddDestroyObserver([this](const engine::Object& object) { OnObjectDestroyed(object); });
}

void AppEventDispatcher::OnObjectDestroyed(const engine::Object& object) {
    for (auto& [type, list] : eventListeners) list->DropOwner(&object);
}

}  // namespace tamblin
