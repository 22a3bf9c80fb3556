#pragma once
// The desktop host's static methods, looked up by class name, method name and parameter types,
// as the phone's bridge looks them up. A call that matches no method throws, as it would there.

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <variant>

#include "game/shell/AndroidBridge.h"

namespace tamblin::host {

class HostMethods {
public:
    enum class Result { Void, Bool, Int, String };
    using Value = std::variant<std::monostate, bool, std::int32_t, std::optional<std::string>>;

    // `signature` names the parameter types in order: 'S' a string, 'I' a 32-bit int.
    template <class F>
    void Add(const std::string& className, const std::string& method, const std::string& signature, F fn) {
        using R = std::invoke_result_t<F, const BridgeArgs&>;
        if constexpr (std::is_void_v<R>) {
            Insert(className, method, signature, Result::Void, [fn](const BridgeArgs& a) -> Value {
                fn(a);
                return std::monostate{};
            });
        } else if constexpr (std::same_as<R, bool>) {
            Insert(className, method, signature, Result::Bool, [fn](const BridgeArgs& a) -> Value { return fn(a); });
        } else if constexpr (std::same_as<R, std::int32_t>) {
            Insert(className, method, signature, Result::Int, [fn](const BridgeArgs& a) -> Value { return fn(a); });
        } else {
            Insert(className, method, signature, Result::String,
                   [fn](const BridgeArgs& a) -> Value { return std::optional<std::string>(fn(a)); });
        }
    }

    bool HasClass(const std::string& className) const;
    Value Call(const std::string& className, const std::string& method, const BridgeArgs& args, Result result) const;

    // Arguments of a call whose signature has been checked.
    static const std::string& Str(const BridgeArgs& args, std::size_t i) { return std::get<std::string>(args[i]); }
    static std::int32_t Int(const BridgeArgs& args, std::size_t i) { return std::get<std::int32_t>(args[i]); }

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    struct Entry {
        Result result;
        std::function<Value(const BridgeArgs&)> fn;
    };

    void Insert(const std::string& className, const std::string& method, const std::string& signature, Result result,
                std::function<Value(const BridgeArgs&)> fn);

    std::map<Key, Entry> methods_;
};

}  // namespace tamblin::host
