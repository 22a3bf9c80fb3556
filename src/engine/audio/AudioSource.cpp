/*
 * Plays a clip by its own clock and lets a mixer channel follow when there is one. PlayClip notes
 * the start in unscaled time, and isPlaying and time work from that and the clip's length without
 * asking the mixer. The channel is acquired on the first play, reused by later ones and given back
 * in OnDestroy.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/time/Clock.h"

namespace engine {

double AudioSource::Now() const { return Time::unscaledTime(); }

void AudioSource::ApplyVolume() const {
    if (channel_ < 0) return;
    AudioDevice::SetVolume(channel_, volume);
    AudioDevice::SetMasterVolume(AudioListener::volume());
}

void AudioSource::OnEnable() {
    // Runs each time the component is enabled, not just the first.
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    AudioDevice::ReleaseChannel(channel_);
    channel_ = -1;
}

void AudioSource::Play() {
    if (clip.empty()) return;
    PlayClip(AudioClip::Load(clip));
}

void AudioSource::PlayClip(std::shared_ptr<AudioClip> newClip) {
    // Comes before the null test, so playing a null clip still stops the current one.
    Stop();
    if (!newClip) return;
    playing_ = std::move(newClip);
    sounding_ = true;
    paused_ = false;
    startedAt_ = Now();
    // A source left at -1 asks again on its next play, and so picks up a device opened since.
    if (channel_ < 0) channel_ = AudioDevice::AcquireChannel();
    if (auto sound = playing_->samples(); sound && channel_ >= 0) {
        AudioDevice::SetMasterVolume(AudioListener::volume());
        AudioDevice::Play(channel_, std::move(sound), loop, volume);
    }
}

void AudioSource::PlayOneShot(const std::string& clipPath, float volumeScale) {
    if (!clipPath.empty()) PlayOneShot(AudioClip::Load(clipPath), volumeScale);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (!shot) return;
    if (auto sound = shot->samples()) AudioDevice::PlayOneShot(std::move(sound), std::clamp(volume * volumeScale, 0.0f, 1.0f));
}

void AudioSource::Stop() {
    if (channel_ >= 0) AudioDevice::Halt(channel_);
    sounding_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    // A clip that has run to its end cannot be paused.
    if (!isPlaying()) return;
    paused_ = true;
    pausedAt_ = Now();
    if (channel_ >= 0) AudioDevice::Pause(channel_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Moves the start on by the length of the pause: started at 10, paused at 12 and continued at
    // 15, it becomes 13, so the clip is still 2 seconds in.
    startedAt_ += Now() - pausedAt_;
    if (channel_ >= 0) AudioDevice::Resume(channel_);
}

float AudioSource::time() const {
    if (!sounding_ || !playing_) return 0.0f;
    double elapsed = (paused_ ? pausedAt_ : Now()) - startedAt_;
    double length = playing_->length();
    // A 2-second loop after 5 seconds is at 1. The length test avoids fmod by zero, which gives
    // NaN.
    if (loop && length > 0.0) elapsed = std::fmod(elapsed, length);
    return static_cast<float>(std::min(elapsed, length));
}

bool AudioSource::isPlaying() const {
    if (!sounding_ || paused_ || !playing_) return false;
    if (loop) return true;
    return Now() - startedAt_ < playing_->length();
}

void AudioSource::Update() {
    // `volume` is a plain public field, so a change to it reaches the playing channel here.
    if (sounding_ && !paused_) ApplyVolume();
}

}  // namespace engine
