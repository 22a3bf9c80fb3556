/*
 * Stands in for the phone side: a test sets the answers and the unreachable classes, runs code
 * against the bridge, then reads opened and calls, which keep the order of arrival.
 */
#pragma once
// A phone-side bridge for tests: records every class opened and every call made (class, method,
// arguments, result kind) and answers with canned values.

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/shell/AndroidBridge.h"

namespace tamblin::testing {

struct BridgeCall {
    std::string className;
    std::string method;
    BridgeArgs args;
    std::string kind;  // "void", "bool", "int" or "string"

    // Equality includes kind, so the same method called for a bool and for an int counts as two
    // different calls.
    friend bool operator==(const BridgeCall&, const BridgeCall&) = default;
};

class RecordingBridge : public AndroidBridge {
public:
    std::vector<std::string> opened;
    std::vector<BridgeCall> calls;
    std::set<std::string> unreachable;  // classes that cannot be opened
    bool throwWhenUnreachable = false;
    bool boolAnswer = true;
    std::int32_t intAnswer = 42;
    // Set to std::nullopt to answer with no text, which differs from an empty string.
    std::optional<std::string> stringAnswer = "answer";

    bool OpenClass(const std::string& className) override {
        // An unreachable class fails by exception or by false, depending on the flag, and is not
        // added to opened either way.
        if (unreachable.contains(className)) {
            if (throwWhenUnreachable) throw std::runtime_error("ClassNotFoundException: " + className);
            return false;
        }
        opened.push_back(className);
        return true;
    }
    void CallStatic(const std::string& c, const std::string& m, const BridgeArgs& a) override {
        // Recorded even if the class was not opened first; compare with opened to check that
        // order.
        calls.push_back({c, m, a, "void"});
    }
    bool CallStaticBool(const std::string& c, const std::string& m, const BridgeArgs& a) override {
        calls.push_back({c, m, a, "bool"});
        return boolAnswer;
    }
    std::int32_t CallStaticInt(const std::string& c, const std::string& m, const BridgeArgs& a) override {
        calls.push_back({c, m, a, "int"});
        return intAnswer;
    }
    std::optional<std::string> CallStaticString(const std::string& c, const std::string& m,
                                                const BridgeArgs& a) override {
        calls.push_back({c, m, a, "string"});
        return stringAnswer;
    }
};

}  // namespace tamblin::testing
