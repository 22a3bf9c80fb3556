#pragma once
// TAMBLIN_ASSERT(condition, message) checks an invariant at an engine boundary and says whether it
// holds, so that the caller can fail gracefully:
//
//   if (!TAMBLIN_ASSERT(parent.world() == world, "a parent in another world")) return;
//
// A broken invariant is logged as an error with its place. A debug build then stops at once
// (where a debugger shows the caller); a release build goes on along the caller's graceful path.

namespace engine::detail {

// Logs the broken invariant; stops the program in a debug build. Always false.
bool AssertionFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace engine::detail

#define TAMBLIN_ASSERT(condition, message) \
    (static_cast<bool>(condition) || ::engine::detail::AssertionFailed(#condition, message, __FILE__, __LINE__))
