/*
 * Keeps callables in an ordered map keyed by class, method and parameter signature. A call spells
 * the signature from its arguments and runs the entry only if the expected result kind matches
 * too.
 */
#include "host/HostMethods.h"

#include <stdexcept>

namespace tamblin::host {

namespace {

std::string SignatureOf(const BridgeArgs& args) {
    std::string s;
    for (const BridgeArg& a : args) s += std::holds_alternative<std::string>(a) ? 'S' : 'I';
    return s;
}

}  // namespace

void HostMethods::Insert(const std::string& className, const std::string& method, const std::string& signature,
                         Result result, std::function<Value(const BridgeArgs&)> fn) {
    methods_[{className, method, signature}] = Entry{result, std::move(fn)};
}

bool HostMethods::HasClass(const std::string& className) const {
    // Empty method and signature sort before any other key of the class, so this lands on the
    // class's first entry, or past it when there is none.
    auto it = methods_.lower_bound({className, "", ""});
    return it != methods_.end() && std::get<0>(it->first) == className;
}

HostMethods::Value HostMethods::Call(const std::string& className, const std::string& method, const BridgeArgs& args,
                                     Result result) const {
    std::string signature = SignatureOf(args);
    auto it = methods_.find({className, method, signature});
    // The result kind is not in the key, so a mismatch is checked here.
    if (it == methods_.end() || it->second.result != result) {
        throw std::runtime_error("no method " + className + "." + method + "(" + signature + ") with that result");
    }
    return it->second.fn(args);
}

}  // namespace tamblin::host
