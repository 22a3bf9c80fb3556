// Fuzz target for input scripts: any bytes are read as a script or refused with a reason, never
// thrown on; a script that reads is written out as JSON that reads back to the same script.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Check.h"
#include "JsonMutator.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto script = engine::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!script) {
        fuzz::Check(!error.empty());
        return 0;
    }
    std::string written = script->ToJson();
    auto again = engine::InputScript::Parse(written, error);
    fuzz::Check(again.has_value());
    fuzz::Check(again->ToJson() == written);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    static const std::vector<std::string> names = {"frames", "frame", "events", "type", "touch", "mouse_move",
                                                   "mouse_down", "mouse_up", "back", "finger", "phase", "began",
                                                   "moved", "stationary", "ended", "canceled", "x", "y"};
    return fuzz::MutateJson(data, size, maxSize, seed, names);
}
