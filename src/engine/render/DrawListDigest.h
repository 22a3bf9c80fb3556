#pragma once
// A 64-bit digest of what draw lists show (every command, the textures' versions, the background
// and the screen size), so a window can tell a frame that would show nothing new and keep the last.
// Internal to the engine: only src/engine includes it (tests may).

#include <cstdint>
#include <initializer_list>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

uint64_t DrawListDigest(std::initializer_list<const DrawList*> lists, Color background, int width, int height);

}  // namespace engine
