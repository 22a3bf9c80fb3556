#pragma once
// Plays one clip at a time on a mixer channel of its own: Play restarts it from the beginning,
// Stop ends it, Pause and UnPause hold and continue it. Without an audio device it keeps the same
// time silently (real time, unscaled), so isPlaying() means the same headless.

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    std::string clip;  // resource path of the clip played by Play()
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    // Sets the clip and plays it from the beginning (replacing whatever played).
    void PlayClip(std::shared_ptr<AudioClip> clip);
    // Plays a clip once over whatever plays, at `volumeScale` of this source's volume, on a channel
    // of its own; Stop, Pause and isPlaying concern the source's own clip, not one-shots.
    void PlayOneShot(const std::string& clipPath, float volumeScale = 1.0f);
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    double Now() const;
    void ApplyVolume() const;

    std::shared_ptr<AudioClip> playing_;
    int channel_ = -1;
    bool sounding_ = false;  // a clip was started and has not been stopped
    bool paused_ = false;
    double startedAt_ = 0.0;  // real time the clip would have begun, paused time excluded
    double pausedAt_ = 0.0;
};

}  // namespace engine
