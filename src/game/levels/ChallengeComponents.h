#pragma once
// Registers the challenge scene's controller and interface, its decoration and its two dialogs
// with the scene loader.

namespace tamblin {

class ChallengeComponents {
public:
    ChallengeComponents() = delete;

    static void Register();
};

}  // namespace tamblin
