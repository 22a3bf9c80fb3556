/*
 * Each cue passes a fixed clip name to PlaySound, which checks the option and the manager before
 * it builds the path; "3Stars" becomes "Sound/3Stars".
 */
#include "game/shell/SoundHelper.h"

#include <fmt/format.h>

#include "game/core/GameOptions.h"
#include "game/shell/AudioManager.h"

namespace tamblin {

void SoundHelper::Button() { PlaySound("Button"); }
void SoundHelper::SceneTransition() { PlaySound("SceneTransition"); }
void SoundHelper::Collect() { PlaySound("Collect"); }
void SoundHelper::Hit() { PlaySound("Hit"); }
void SoundHelper::Cheer() { PlaySound("Cheer"); }
void SoundHelper::GameOver() { PlaySound("GameOver"); }
void SoundHelper::FullStars() { PlaySound("3Stars"); }

void SoundHelper::PlaySound(const std::string& name) {
    if (!GameOptions::Instance().IsSoundOn()) return;
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(fmt::format("Sound/{0}", name));
}

// Skips the option check, so a sound begun before the option was turned off can still be stopped.
void SoundHelper::StopSound() {
    if (AudioManager* manager = AudioManager::Instance()) manager->StopSound();
}

}  // namespace tamblin
