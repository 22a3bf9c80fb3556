#pragma once
// The ears of the game: one volume over every source (0 silences everything, 1 is full).

namespace engine {

class AudioListener {
public:
    static float volume();
    // Clamped to 0..1; applies at once to sources playing.
    static void SetVolume(float volume);
};

}  // namespace engine
