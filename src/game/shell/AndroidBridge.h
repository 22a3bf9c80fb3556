#pragma once
// Calls static methods of the phone side's classes by class name and method name with typed
// arguments; on a phone this is the native bridge, on the desktop the desktop host.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tamblin {

// Only strings and 32-bit ints cross; booleans are converted by the caller.
using BridgeArg = std::variant<std::string, std::int32_t>;
using BridgeArgs = std::vector<BridgeArg>;

class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    // Opens a handle to a class; false (or an exception) when the class cannot be reached.
    virtual bool OpenClass(const std::string& className) = 0;

    // A method that is missing, or has other parameter or result types, throws.
    virtual void CallStatic(const std::string& className, const std::string& method, const BridgeArgs& args) = 0;
    virtual bool CallStaticBool(const std::string& className, const std::string& method, const BridgeArgs& args) = 0;
    virtual std::int32_t CallStaticInt(const std::string& className, const std::string& method,
                                       const BridgeArgs& args) = 0;
    // Nothing stands for the other side's null string.
    virtual std::optional<std::string> CallStaticString(const std::string& className, const std::string& method,
                                                        const BridgeArgs& args) = 0;
};

}  // namespace tamblin
