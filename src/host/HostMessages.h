#pragma once
// How the desktop host talks back to the game: (object name, method name, argument) messages to
// the persistent objects named here.

#include <functional>
#include <string>

namespace tamblin::host {

// The persistent objects that receive ad outcomes, uploads and recorder orders, and purchase results.
inline constexpr const char* AdBridgeObject = "AndroidAdBridge";
inline constexpr const char* PaymentObject = "PaymentController";

using HostSend = std::function<void(const std::string& object, const std::string& method, const std::string& argument)>;

}  // namespace tamblin::host
