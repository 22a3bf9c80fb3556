/*
 * Looks up a handler by its exact method name and calls it on the caller's thread.
 */
#include "engine/messaging/MessageReceiver.h"

namespace engine {

void MessageReceiver::On(const std::string& method, Handler handler) { handlers_[method] = std::move(handler); }

bool MessageReceiver::Receive(const std::string& method, const std::string& argument) {
    auto it = handlers_.find(method);
    // An empty handler counts as none, since calling an empty std::function throws.
    if (it == handlers_.end() || !it->second) return false;
    it->second(argument);
    return true;
}

}  // namespace engine
