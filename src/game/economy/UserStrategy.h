#pragma once
// The economy's policy rules over the remote configuration and the player's progress: when modes
// and pages are offered, how many coins fly, and the process-wide counters behind those rules.
// Class-wide; the first use in a process counts a launch.

namespace tamblin {

class UserStrategy {
public:
    UserStrategy() = delete;

    // Counts this process's launch on the first call; later calls do nothing.
    static void Launch();
    // For tests: forgets the process state, so the next use counts a new launch.
    static void ResetForTests();

    static bool IsFirstLaunch();
    static void RecordRetryTimesBefore20();
    static bool IsShowDifficultyGuide();
    static void ResetInterstialShowCount();
    static bool IsShowRemoveAdButton();
    static bool IsGameCenterActive();
    static bool IsChallengeModeActive();
    static bool IsHomeChallengeActive();
    // The challenge mode is open and its announcing prompt has not been shown yet.
    static bool ShouldShowChallengeModeGuide();
    static bool IsInInkLimitMode();
    static bool IsInDifficultyMode();

    // Flying coin sprites for a reward, at least 5 and at most 20.
    static int CalculateAnimCoins(int coins);
    static int CalculateAnimCoinsFinishPage(int coins);
    // Ink units for a drawn length in world units: ten per unit, truncated toward zero.
    static int CalculateInkVolume(float lineLength);

    static bool IsShowContinuePage(int retryCount);
    static int GetContinuePageStartShowLevel();
    static int GetContinuePageShowInterval();
    static void RecordPlayNone3StarTimes();

    static bool ShouldShowHintGuide(int levelId);
    static bool ShouldShowInkGuide();
    static void SetInkGuideShown();
    static void HintGuideShown(bool shown);
    static bool IsHintGuideShown();
    static int HintClicks();
    static void SetHintClicks(int value);
    static bool IsFirstLuckySpin();
    static void MarkSpinned();
    static bool IsNormalAdLevel(int displayLevel);

    static void RecordCurLevelFailureTimes(bool isClickRetry);
    static void ResetCurLevelRetryTimes();
    static void RecordNone3StarPassedLevel(bool isForcceRefresh, int starCount);
    // Tells the platform the most recent passed level, other than the current one, still below
    // three stars.
    static void UpdateNone3StarPassedLeve();
};

}  // namespace tamblin
