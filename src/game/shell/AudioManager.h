#pragma once
// The game's one sound-effect player, a persistent singleton made at start-up: one audio source,
// so a new clip always replaces the one playing.

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class AudioClip;
}

namespace tamblin {

class AudioManager final : public MonoSingleton<AudioManager> {
public:
    // Lets scenes and prefabs make the component ("AudioManager", field "soundEffect").
    static void RegisterType();

    engine::Ref<engine::AudioSource> soundEffect;  // asset data; the object's own source when unset

    void Awake() override;

    // Loads the clip resource at `path` ("Sound/Button") and plays it; a missing clip plays nothing.
    void PlaySound(const std::string& path);
    // Makes `clip` the source's clip and starts it from the beginning.
    void PlaySound(std::shared_ptr<engine::AudioClip> clip);
    void StopSound();
    void PauseSound();
    void ResumeSound();
    // Silences (listener volume 0) or restores (1) every sound of the game.
    void MuteSound(bool muted);
};

}  // namespace tamblin
