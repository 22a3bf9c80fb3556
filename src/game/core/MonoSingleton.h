#pragma once
// Base of components of which the game uses one at a time: the most recently created component of
// type T is T::Instance(). Persistence across scenes is up to whoever creates it.

#include "engine/core/Component.h"

#include <memory>

namespace tamblin {

template <class T>
class MonoSingleton : public engine::Component {
public:
    // Null when none was created or the instance has been destroyed since: a destroyed component
    // is never handed out.
    static T* Instance() { return cell_ && *cell_ ? static_cast<T*>(*cell_) : nullptr; }

protected:
    // Set on construction, before T is complete, so the address cell is kept rather than a T*.
    MonoSingleton() { cell_ = Handle(); }

private:
    static inline std::shared_ptr<engine::Object*> cell_;
};

}  // namespace tamblin
