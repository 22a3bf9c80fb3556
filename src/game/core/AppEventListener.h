#pragma once
// A bus handler bound to its owner: a member function taking an event record (or a base of it).
// Two listeners made from the same owner and the same method are equal, so a subscriber removes
// its subscription by building the listener again.

#include "game/core/AppEvent.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {
class Object;
}

namespace tamblin {

template <class TEvent>
class AppEventListener {
public:
    // The handler may take the record or any base of it, by plain or const reference
    // (a handler of AppEvent<> can listen where AppEvent<bool> records are raised).
    template <class Owner, class Class, class Param>
        requires std::is_base_of_v<Class, Owner> && std::is_base_of_v<std::remove_const_t<Param>, TEvent>
    AppEventListener(Owner* owner, void (Class::*handler)(Param&))
        : binding_(std::make_shared<MethodBinding<Class, Param>>(owner, handler)), lifetimeOwner_(AsObject(owner)) {
        if (owner == nullptr || handler == nullptr) throw std::invalid_argument("AppEventListener needs an owner and a handler");
    }

    void operator()(TEvent& evt) const { binding_->Invoke(evt); }

    friend bool operator==(const AppEventListener& a, const AppEventListener& b) {
        return a.binding_->Equals(*b.binding_);
    }

    // The engine object whose destruction ends this subscription; null for owners of other kinds.
    const engine::Object* LifetimeOwner() const { return lifetimeOwner_; }

private:
    struct Binding {
        virtual ~Binding() = default;
        virtual void Invoke(TEvent& evt) const = 0;
        virtual bool Equals(const Binding& other) const = 0;
    };

    template <class Class, class Param>
    struct MethodBinding final : Binding {
        MethodBinding(Class* o, void (Class::*h)(Param&)) : owner(o), handler(h) {}
        void Invoke(TEvent& evt) const override { (owner->*handler)(evt); }
        bool Equals(const Binding& other) const override {
            auto* same = dynamic_cast<const MethodBinding*>(&other);
            return same != nullptr && same->owner == owner && same->handler == handler;
        }
        Class* owner;
        void (Class::*handler)(Param&);
    };

    // A type that derives from engine::Object has seen its complete definition, so the cast is
    // only compiled where it is valid.
    template <class Owner>
    static const engine::Object* AsObject(Owner* owner) {
        if constexpr (std::is_base_of_v<engine::Object, Owner>) {
            return static_cast<const engine::Object*>(owner);
        } else {
            return nullptr;
        }
    }

    std::shared_ptr<const Binding> binding_;
    const engine::Object* lifetimeOwner_;
};

}  // namespace tamblin
