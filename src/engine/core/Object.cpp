#include "engine/core/Object.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct DestroyObserver {
    int id;
    std::function<void(const Object&)> fn;
};

std::vector<DestroyObserver>& Observers() {
    // Never freed: objects may still be destroyed while statics are torn down.
    static auto* observers = new std::vector<DestroyObserver>();
    return *observers;
}
int g_nextObserverId = 1;
}  // namespace

Object::~Object() {
    *handle_ = nullptr;
    // Copy: an observer may add or remove observers.
    std::vector<DestroyObserver> observers = Observers();
    for (const auto& o : observers) o.fn(*this);
}

int Object::AddDestroyObserver(std::function<void(const Object&)> observer) {
    int id = g_nextObserverId++;
    Observers().push_back({id, std::move(observer)});
    return id;
}

void Object::RemoveDestroyObserver(int id) {
    auto& list = Observers();
    list.erase(std::remove_if(list.begin(), list.end(), [id](const DestroyObserver& o) { return o.id == id; }),
               list.end());
}

}  // namespace engine
