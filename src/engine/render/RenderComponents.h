#pragma once
// Makes the drawing and sound components known to scenes and prefabs (JSON): Camera,
// SpriteRenderer, LineRenderer, TextRenderer, ParticleBurst, Animator and AudioSource, with their fields by
// name. Call once at start-up, before loading a scene; calling again changes nothing.
// Internal to the engine: only src/engine includes it (tests may).

namespace engine {

void RegisterRenderComponents();

}  // namespace engine
