/*
 * Answers the game's policy questions by comparing stored counts, level progress and remote
 * configuration with thresholds. The process state is built once by Launch, which also counts the
 * launch; rules that read progress or stored counts run it first, directly or through S(). Some
 * values are cached in that state and written through to the preference store, others are read
 * from the store on each call. Where the platform is asked or told something, a missing platform
 * means off or no action.
 */
#include "game/economy/UserStrategy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "game/core/CPlayerPrefs.h"
#include "game/core/Counter.h"
#include "game/core/PrefKeys.h"
#include "game/core/Reg.h"
#include "game/economy/ConfigController.h"
#include "game/levels/ChallengeRecord.h"
#include "game/levels/GameRecord.h"
#include "game/shell/IPlatformAPI.h"

namespace tamblin {

namespace {

// State of one process. An empty optional means not read yet, which is different from a stored
// false or 0.
struct State {
    int launchCount = 0;
    int spinnedCount = 0;
    int interstialShowCount = 0;
    std::optional<bool> isHintGuideShown;
    std::optional<int> hintClicks;
    std::optional<bool> isInInkLimitMode;
    std::optional<bool> isInDifficultyMode;
};

std::unique_ptr<State> g_state;

// The way to the state for the rules below: Launch guarantees that g_state is set before it is
// dereferenced.
State& S() {
    UserStrategy::Launch();
    return *g_state;
}

// A count the store keeps: never negative, whatever the store holds.
int StoredCount(const char* key) { return CPlayerPrefs::GetIntInRange(key, 0, 0, std::numeric_limits<int32_t>::max()); }

// Asks the platform again on each call; without a platform the mode is off.
bool AskSwitch(const char* name, std::optional<bool>& cache) {
    cache = Reg::PlatformAPI ? Reg::PlatformAPI->GetSwitch(name) : false;
    return *cache;
}

}  // namespace

void UserStrategy::Launch() {
    if (g_state) return;
    g_state = std::make_unique<State>();
    // A fresh install reads 0 and stores 1, so IsFirstLaunch, which tests for less than 2, holds
    // for that whole process and fails from the next one on.
    g_state->launchCount = Counter::Add(StoredCount(PrefKeys::PREF_KEY_LAUNCH_COUNT), 1);
    CPlayerPrefs::SetInt(PrefKeys::PREF_KEY_LAUNCH_COUNT, g_state->launchCount);
    CPlayerPrefs::Save();
    g_state->spinnedCount = StoredCount(PrefKeys::WINPAGE_LUCKY_SPINNED);
}

void UserStrategy::ResetForTests() { g_state.reset(); }

bool UserStrategy::IsFirstLaunch() { return S().launchCount < 2; }

void UserStrategy::RecordRetryTimesBefore20() {
    Launch();
    if (GameRecord::CurrentLevel() <= 20) {
        CPlayerPrefs::SetInt(PrefKeys::ALL_RETRY_COUNT_20, Counter::Add(StoredCount(PrefKeys::ALL_RETRY_COUNT_20), 1));
    }
}

bool UserStrategy::IsShowDifficultyGuide() {
    Launch();
    // Both must hold: at most 8 recorded retries and at most one hint click. One heavy retrier or
    // one frequent hint user is enough to turn the guide off.
    return StoredCount(PrefKeys::ALL_RETRY_COUNT_20) <= 8 && StoredCount(PrefKeys::HINT_CLICKS) < 2;
}

void UserStrategy::ResetInterstialShowCount() { S().interstialShowCount = 0; }

bool UserStrategy::IsShowRemoveAdButton() {
    return S().interstialShowCount >= ConfigController::GetWinPageRemoveAdInterval();
}

bool UserStrategy::IsGameCenterActive() {
    Launch();
    return GameRecord::GetMaxPassedLevelOrder() > 4;
}

bool UserStrategy::IsChallengeModeActive() {
    Launch();
    return GameRecord::GetMaxPassedLevelOrder() >= ConfigController::GetChallengeGuideStartLevel();
}

bool UserStrategy::ShouldShowChallengeModeGuide() { return IsChallengeModeActive() && !ChallengeRecord::HasGuideShown(); }

bool UserStrategy::IsHomeChallengeActive() {
    Launch();
    return GameRecord::GetMaxPassedLevelOrder() >= 30;
}

bool UserStrategy::IsInInkLimitMode() { return AskSwitch("inkLimit", S().isInInkLimitMode); }

bool UserStrategy::IsInDifficultyMode() { return AskSwitch("difficulty", S().isInDifficultyMode); }

int UserStrategy::CalculateAnimCoins(int coins) { return std::clamp(coins, 5, 20); }

// One sprite per ten coins, then the same limits: 30 coins give 3, raised to 5; 120 give 12; 500
// give 50, cut to 20.
int UserStrategy::CalculateAnimCoinsFinishPage(int coins) { return std::clamp(coins / 10, 5, 20); }

// In single precision, as lengths are measured: 0.7 units make 7 ink, where the double product of
// the float 0.7 (0.69999998...) would truncate to 6.
int UserStrategy::CalculateInkVolume(float lineLength) {
    const float ink = lineLength * 10.0f;
    // NaN is tested first because it fails both range comparisons below and would reach the cast.
    if (std::isnan(ink)) return 0;
    // Out-of-range values saturate: converting them to int is undefined. 2^31 is exact in float.
    constexpr float kLimit = 2147483648.0f;
    if (ink >= kLimit) return std::numeric_limits<int>::max();
    if (ink <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(ink);
}

bool UserStrategy::IsShowContinuePage(int retryCount) {
    Launch();
    return GameRecord::CurrentLevel() >= ConfigController::GetContinuePageBeginLevel() &&
           retryCount >= ConfigController::GetContinuePageShowInterval();
}

int UserStrategy::GetContinuePageStartShowLevel() { return ConfigController::GetContinuePageBeginLevel(); }

int UserStrategy::GetContinuePageShowInterval() { return ConfigController::GetContinuePageShowInterval(); }

void UserStrategy::RecordPlayNone3StarTimes() {
    Launch();
    if (GameRecord::CurrentLevel() >= ConfigController::GetContinuePageBeginLevel()) {
        GameRecord::SetContinueRetryCount(GameRecord::ContinueRetryCount() + 1);
    }
}

bool UserStrategy::ShouldShowHintGuide(int levelId) {
    Launch();
    // The first level the player lost, as an id; GameController stores it once. Without a loss it
    // is 0. The guide is for that level alone, within the first 25 in order, and for a player who
    // has not used a hint or seen the guide.
    int firstDeathLevel = CPlayerPrefs::GetInt(PrefKeys::FIRST_DEATH_LEVEL, 0);
    return levelId == firstDeathLevel && GameRecord::GetOrderById(firstDeathLevel) <= 25 && HintClicks() == 0 &&
           !IsHintGuideShown();
}

bool UserStrategy::ShouldShowInkGuide() {
    Launch();
    // The stored flag reads as still to be shown, so its default is true and SetInkGuideShown
    // writes false.
    return CPlayerPrefs::GetBool(PrefKeys::IS_SHOW_INK_GUIDE, true);
}

void UserStrategy::SetInkGuideShown() {
    Launch();
    CPlayerPrefs::SetBool(PrefKeys::IS_SHOW_INK_GUIDE, false);
}

void UserStrategy::HintGuideShown(bool shown) {
    S().isHintGuideShown = shown;
    CPlayerPrefs::SetBool(PrefKeys::HINT_GUIDE, shown);
}

bool UserStrategy::IsHintGuideShown() {
    State& state = S();
    if (!state.isHintGuideShown) state.isHintGuideShown = CPlayerPrefs::GetBool(PrefKeys::HINT_GUIDE, false);
    return *state.isHintGuideShown;
}

int UserStrategy::HintClicks() {
    State& state = S();
    // Read from the store once per process. Later changes must go through SetHintClicks, which
    // updates cache and store together, or this copy goes stale.
    if (!state.hintClicks) state.hintClicks = StoredCount(PrefKeys::HINT_CLICKS);
    return *state.hintClicks;
}

void UserStrategy::SetHintClicks(int value) {
    S().hintClicks = value;
    CPlayerPrefs::SetInt(PrefKeys::HINT_CLICKS, value);
}

bool UserStrategy::IsFirstLuckySpin() { return S().spinnedCount == 0; }

void UserStrategy::MarkSpinned() {
    State& state = S();
    state.spinnedCount = Counter::Add(state.spinnedCount, 1);
    CPlayerPrefs::SetInt(PrefKeys::WINPAGE_LUCKY_SPINNED, state.spinnedCount);
    CPlayerPrefs::Save();
}

bool UserStrategy::IsNormalAdLevel(int displayLevel) {
    std::vector<int> levels = ConfigController::GetWinPageNormalAdLevels();
    // Levels from 10 on are matched by their last digit: 7 looks for 7, 23 for 3 and 20 for 0, so
    // the configured list needs 0 to cover the round tens.
    int key = displayLevel < 10 ? displayLevel : displayLevel % 10;
    return std::find(levels.begin(), levels.end(), key) != levels.end();
}

void UserStrategy::RecordCurLevelFailureTimes(bool) {
    Launch();
    // A level already passed is not counted, so replaying it for more stars does not add failures.
    if (!GameRecord::IsPassed(GameRecord::CurrentLevel()) && Reg::PlatformAPI) Reg::PlatformAPI->RecordCurLevelFailureTimes();
}

void UserStrategy::ResetCurLevelRetryTimes() {
    Launch();
    if (Reg::PlatformAPI) Reg::PlatformAPI->ResetCurLevelRetryTimes();
}

void UserStrategy::RecordNone3StarPassedLevel(bool, int starCount) {
    Launch();
    int current = GameRecord::CurrentLevel();
    // A replay of an earlier level, or a three-star result, leaves nothing to report about the
    // current level, so an older one with missing stars is looked for instead. Otherwise the
    // current level itself is reported.
    if (current < GameRecord::GetMaxPassedLevelOrder() || starCount > 2) {
        UpdateNone3StarPassedLeve();
    } else if (Reg::PlatformAPI) {
        Reg::PlatformAPI->RecordNone3StarPassedLevel(current);
    }
}

void UserStrategy::UpdateNone3StarPassedLeve() {
    Launch();
    std::vector<LevelCellInfo> cells = GameRecord::GetAllLevelInfos();
    int current = GameRecord::CurrentLevel();
    // Walks from the end of the list and stops at the first match, so at most one level is
    // reported; with no match the platform is not told.
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        if (it->IsPassed() && (it->Star == 1 || it->Star == 2) && it->Level != current) {
            if (Reg::PlatformAPI) Reg::PlatformAPI->RecordNone3StarPassedLevel(it->Level);
            return;
        }
    }
}

}  // namespace tamblin
