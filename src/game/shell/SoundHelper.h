#pragma once
// The game's sound cues by name. A cue starts only while the sound option is on and the audio
// manager exists; turning sound off stops nothing that is already playing.

#include <string>

namespace tamblin {

class SoundHelper {
public:
    SoundHelper() = delete;

    static void Button();           // "Button": button presses, settings switches after their change
    static void SceneTransition();  // "SceneTransition": buttons that change scene
    static void Collect();          // "Collect": a coin reaching its counter
    static void Hit();              // "Hit": the ball reaching the goal in a normal level
    static void Cheer();            // "Cheer": the ball reaching the goal in a challenge level
    static void GameOver();         // "GameOver": the ball failing
    static void FullStars();        // "3Stars": the three-star animation
    static void Close() {}          // close buttons: no sound
    static void Whistle() {}        // first challenge round: no sound

    // Plays the clip "Sound/{name}".
    static void PlaySound(const std::string& name);
    static void StopSound();
};

}  // namespace tamblin
