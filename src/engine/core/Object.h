#pragma once
// Base of everything the engine can destroy (game objects and components), and Ref<T>,
// the weak handle through which one object refers to another.

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Object {
public:
    Object() : handle_(std::make_shared<Object*>(this)) {}
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Shared cell that holds this object's address until it is destroyed, then null.
    const std::shared_ptr<Object*>& Handle() const { return handle_; }

    // Observers hear of every destroyed object (only its address is meaningful by then); registries
    // use this to forget what they held for it.
    static int AddDestroyObserver(std::function<void(const Object&)> observer);
    static void RemoveDestroyObserver(int id);

private:
    std::shared_ptr<Object*> handle_;
};

// A weak reference that reads as empty once its target has been destroyed: `if (ref)` asks
// "does it still exist". Copying is cheap; a Ref never keeps its target alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: an empty handle converts from nullptr
    Ref(T* target) : cell_(target ? static_cast<const Object*>(target)->Handle() : nullptr) {}  // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

    T* get() const { return cell_ && *cell_ ? static_cast<T*>(*cell_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { cell_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<Object*> cell_;
};

}  // namespace engine
