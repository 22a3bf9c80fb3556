#pragma once
// Screen requests turned into scene names and progress state: every operation ends in a load by
// the scene manager ("Home", "Difficulity", "ChapterList", "LevelList", "Level" + level id,
// "Challenge" + level id). Nothing happens without a scene manager.

#include <string>

#include "game/levels/DifficulityType.h"
#include "game/shell/TransitionType.h"

namespace tamblin {

class SceneNavigator {
public:
    SceneNavigator() = delete;

    // What the player is told when a challenge run cannot start.
    static constexpr const char* ChallengeUnavailableToast = "Challenge mode is not available";

    static void GoHome(TransitionType transitionType);
    static void GotoChapterList(TransitionType transitionType);
    static void GotoDifficulityList(TransitionType transitionType);
    static void GotoDiddiculityLevelList(DifficulityType difficulity);
    // A positive ordinal other than the current chapter's selects that chapter at its first level.
    static void GotoLevelList(int chapterOrdinal, TransitionType transitionType);
    // `level` is a level order; one outside 1..level count plays level order 1.
    static void GotoLevel(int level, TransitionType transitionType);
    // The scene GotoLevel loads for `level`.
    static std::string LevelSceneName(int level);
    // Draws a level from the round's challenge chapter and plays it. When the catalogue has no
    // playable level for the round, nothing changes: it is logged, the player is told by a toast
    // and the answer is false.
    static bool GotoChallengeLevel(int round, TransitionType transitionType);
    // Scene name of a challenge level.
    static std::string ChallengeSceneName(int challengeId);
    static void RefreshChallengeLevel(int round, TransitionType transitionType);
    // Stops recording, resets the fail count and goes one screen up from the active scene.
    static void GoBack(TransitionType transitionType);

    // The challenge chapter of a round: 1 to 10 as they are, then cycling (11 is 1, 20 is 10).
    static int ChallengeChapterOfRound(int round);

private:
    // `level`, or 1 when it lies outside 1..level count.
    static int PlayableLevel(int level);
};

}  // namespace tamblin
