#pragma once
// The synchronous publish/subscribe bus: raising an event calls every listener of its kind, in
// subscription order, before the raise returns.

#include "game/core/AppEvent.h"
#include "game/core/AppEventListener.h"
#include "game/core/AppEventType.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace tamblin {

// Thrown when a listener taking one record class is added to a kind whose listeners take another;
// the kind's list is left as it was.
class AppEventTypeMismatch : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class AppEventDispatcher {
public:
    AppEventDispatcher() = default;
    ~AppEventDispatcher();
    AppEventDispatcher(const AppEventDispatcher&) = delete;
    AppEventDispatcher& operator=(const AppEventDispatcher&) = delete;

    // Appends; the same listener added twice runs twice. Throws AppEventTypeMismatch (see above).
    template <class TEvent>
    void AddEventListener(AppEventType type, AppEventListener<TEvent> listener);

    // Removes the most recently added equal entry, if any.
    template <class TEvent>
    void RemoveEventListener(AppEventType type, const AppEventListener<TEvent>& listener);

    // Adds the listener when `on`, removes it otherwise: one call for a subscription that a
    // component switches on and off.
    template <class TEvent>
    void SetEventListener(bool on, AppEventType type, AppEventListener<TEvent> listener);

    void RemoveAllListeners();

    // Delivers to the kind's listeners when they take this record's class or a base of it; to
    // nobody otherwise. A handler's exception stops the delivery and reaches the raiser.
    void DispatchEvent(AppEvent<>& evt);
    void DispatchEvent(AppEvent<>&& evt) { DispatchEvent(evt); }
    void DispatchEvent(AppEventType type);

    // Text passed as a character literal is carried as std::string, the class its listeners take.
    template <class T>
    void DispatchEventWith(AppEventType type, T data);
    template <class T1, class T2>
    void DispatchEventWith(AppEventType type, T1 first, T2 second);

    void Dispose();
    bool IsDisposed() const { return disposed; }

    // How many subscriptions `type` holds, duplicates counted.
    size_t ListenerCount(AppEventType type) const;

private:
    struct ListenerList {
        virtual ~ListenerList() = default;
        virtual std::type_index RecordType() const = 0;
        virtual size_t Size() const = 0;
        virtual void Deliver(AppEvent<>& evt) = 0;
        virtual void DropOwner(const engine::Object* owner) = 0;
    };

    template <class TEvent>
    struct TypedList final : ListenerList {
        struct Entry {
            AppEventListener<TEvent> listener;
            bool ownerGone = false;
        };

        std::type_index RecordType() const override { return typeid(TEvent); }
        size_t Size() const override { return entries.size(); }

        // Delivers to the entries as they stood when the raise began. Only the copy is touched
        // after the first call, since a handler may clear or replace this very list.
        void Deliver(AppEvent<>& evt) override {
            auto* record = dynamic_cast<TEvent*>(&evt);
            if (record == nullptr) return;
            std::vector<std::shared_ptr<Entry>> standing = entries;
            for (const auto& entry : standing) {
                // A destroyed owner cannot be called, even if the raise began before it went.
                if (!entry->ownerGone) entry->listener(*record);
            }
        }

        void DropOwner(const engine::Object* owner) override {
            std::erase_if(entries, [owner](const std::shared_ptr<Entry>& entry) {
                if (entry->listener.LifetimeOwner() != owner) return false;
                entry->ownerGone = true;
                return true;
            });
        }

        std::vector<std::shared_ptr<Entry>> entries;
    };

    template <class T>
    using Payload = std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>,
                                       std::string, std::decay_t<T>>;

    void WatchOwner(const engine::Object* owner);
    void OnObjectDestroyed(const engine::Object& object);

    // Shared so that a delivery keeps its list alive while handlers change the map.
    std::map<AppEventType, std::shared_ptr<ListenerList>> eventListeners;
    bool disposed = false;
    int destroyObserver_ = -1;
};

template <class TEvent>
void AppEventDispatcher::AddEventListener(AppEventType type, AppEventListener<TEvent> listener) {
    if (disposed) throw std::logic_error("AddEventListener on a disposed AppEventDispatcher");
    auto& slot = eventListeners[type];
    if (slot && slot->Size() > 0 && slot->RecordType() != typeid(TEvent)) {
        throw AppEventTypeMismatch(fmt::format(
            "Listener of event kind {0} does not take the record class of the listeners it has", static_cast<int32_t>(type)));
    }
    if (!slot || slot->RecordType() != typeid(TEvent)) slot = std::make_shared<TypedList<TEvent>>();
    WatchOwner(listener.LifetimeOwner());
    auto entry = std::make_shared<typename TypedList<TEvent>::Entry>(typename TypedList<TEvent>::Entry{std::move(listener)});
    static_cast<TypedList<TEvent>&>(*slot).entries.push_back(std::move(entry));
}

template <class TEvent>
void AppEventDispatcher::SetEventListener(bool on, AppEventType type, AppEventListener<TEvent> listener) {
    if (on) {
        AddEventListener(type, std::move(listener));
    } else {
        RemoveEventListener(type, listener);
    }
}

template <class TEvent>
void AppEventDispatcher::RemoveEventListener(AppEventType type, const AppEventListener<TEvent>& listener) {
    auto found = eventListeners.find(type);
    if (found == eventListeners.end() || found->second->RecordType() != typeid(TEvent)) return;
    auto& entries = static_cast<TypedList<TEvent>&>(*found->second).entries;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if ((*it)->listener == listener) {
            entries.erase(std::next(it).base());
            return;
        }
    }
}

template <class T>
void AppEventDispatcher::DispatchEventWith(AppEventType type, T data) {
    AppEvent<Payload<T>> evt(type, std::move(data));
    DispatchEvent(evt);
}

template <class T1, class T2>
void AppEventDispatcher::DispatchEventWith(AppEventType type, T1 first, T2 second) {
    AppEvent<Payload<T1>, Payload<T2>> evt(type, std::move(first), std::move(second));
    DispatchEvent(evt);
}

}  // namespace tamblin
