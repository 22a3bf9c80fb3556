#pragma once
// Event records handed to bus listeners: AppEvent<> carries only the kind, AppEvent<T> one payload,
// AppEvent<T1, T2> two. The payload forms derive from AppEvent<>, so a handler of AppEvent<> hears them.

#include "game/core/AppEventType.h"

#include <utility>

namespace tamblin {

template <class... Payload>
class AppEvent;

template <>
class AppEvent<> {
public:
    explicit AppEvent(AppEventType type) : Type(type) {}
    virtual ~AppEvent() = default;
    AppEvent(const AppEvent&) = default;
    AppEvent& operator=(const AppEvent&) = default;

    AppEventType Type;
};

template <class T>
class AppEvent<T> : public AppEvent<> {
public:
    AppEvent(AppEventType type, T data) : AppEvent<>(type), Data(std::move(data)) {}

    T Data;
};

template <class T1, class T2>
class AppEvent<T1, T2> : public AppEvent<> {
public:
    AppEvent(AppEventType type, T1 first, T2 second)
        : AppEvent<>(type), First(std::move(first)), Second(std::move(second)) {}

    T1 First;
    T2 Second;
};

}  // namespace tamblin
