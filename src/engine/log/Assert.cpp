/*
 * Logs a failed check with the bare file name, then aborts; with NDEBUG defined it returns false
 * instead and the program continues.
 */
#include "engine/log/Assert.h"

#include <cstdlib>
#include <filesystem>

#include "engine/log/Log.h"

namespace engine::detail {

bool AssertionFailed(const char* condition, const char* message, const char* file, int line) {
    Log::Error("Broken invariant at {0}:{1}: {2} ({3})", std::filesystem::path(file).filename().string(), line, message,
               condition);
#ifndef NDEBUG
    std::abort();
#endif
    return false;
}

}  // namespace engine::detail
