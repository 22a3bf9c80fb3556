/*
 * Play, stop, pause and resume all act on one audio source, which Awake settles first; while there
 * is none, no sound is started or changed. Playing by path loads the clip and hands it to the
 * overload that takes a clip. Muting goes through the listener instead, so it works without the
 * source.
 */
#include "game/shell/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

namespace tamblin {

void AudioManager::RegisterType() {
    engine::ComponentRegistry::Register<AudioManager>(
        "AudioManager", [](engine::FieldBinder<AudioManager>& b) { b.Field("soundEffect", &AudioManager::soundEffect); });
}

void AudioManager::Awake() {
    // A source set by the asset data wins; otherwise one already on the object is reused before a
    // new one is added.
    if (soundEffect) return;
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    soundEffect = source ? source : gameObject().AddComponent<engine::AudioSource>();
}

void AudioManager::PlaySound(const std::string& path) { PlaySound(engine::AudioClip::Load(path)); }

void AudioManager::PlaySound(std::shared_ptr<engine::AudioClip> clip) {
    if (!soundEffect) return;
    // The name is read before the move below, which leaves `clip` empty; a null clip clears the
    // name.
    soundEffect->clip = clip ? clip->name() : std::string();
    soundEffect->PlayClip(std::move(clip));
}

void AudioManager::StopSound() {
    if (soundEffect) soundEffect->Stop();
}

void AudioManager::PauseSound() {
    if (soundEffect) soundEffect->Pause();
}

void AudioManager::ResumeSound() {
    if (soundEffect) soundEffect->UnPause();
}

void AudioManager::MuteSound(bool muted) { engine::AudioListener::SetVolume(muted ? 0.0f : 1.0f); }

}  // namespace tamblin
