#pragma once
// The bus subscriptions a dialog makes when it opens, so that it can take exactly those off again
// when it closes (or is destroyed without closing).

#include <functional>
#include <utility>
#include <vector>

#include "game/core/AppEventListener.h"
#include "game/core/Reg.h"

namespace tamblin {

class EventSubscriptions {
public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;
    ~EventSubscriptions() { RemoveAll(); }

    template <class Owner, class Class, class TEvent>
    void Add(AppEventType type, Owner* owner, void (Class::*handler)(TEvent&)) {
        AppEventListener<TEvent> listener(owner, handler);
        Reg::EventDispatcher.AddEventListener(type, listener);
        removers_.push_back([type, listener] { Reg::EventDispatcher.RemoveEventListener(type, listener); });
    }
    void RemoveAll() {
        for (auto& remove : removers_) remove();
        removers_.clear();
    }
    bool empty() const { return removers_.empty(); }

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace tamblin
