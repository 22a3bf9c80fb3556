#pragma once
// Lets a persistent object take named messages from outside the game (object name, method name,
// one text argument): a component registers one handler per method name.

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class MessageReceiver : public Component {
public:
    using Handler = std::function<void(const std::string& argument)>;

    // Replaces any handler registered earlier for the same method.
    void On(const std::string& method, Handler handler);
    // False when no handler takes the method.
    bool Receive(const std::string& method, const std::string& argument);

private:
    std::map<std::string, Handler> handlers_;
};

}  // namespace engine
