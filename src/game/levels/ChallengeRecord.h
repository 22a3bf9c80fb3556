#pragma once
// The state of a challenge run: the round being played, the level drawn for it, and the challenge
// catalogue "Config/challenge_levels" the rounds draw from. Class-wide; nothing of it is stored.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "game/levels/ChallengeChapterInfo.h"

namespace tamblin {

class ChallengeRecord {
public:
    ChallengeRecord() = delete;

    // Rounds cycle through this many chapters.
    static constexpr int MaxLevelCount = 10;

    static int CurrentRound() { return currentRound_; }
    static void SetCurrentRound(int round) { currentRound_ = round; }
    static int CurrentLevelId() { return currentLevelId_; }
    static void SetCurrentLevelId(int levelId) { currentLevelId_ = levelId; }
    // Starts a run at `round`.
    static void Reset(int round);

    // The prompt announcing the unlocked challenge mode has been shown (stored, flushed on change).
    static bool HasGuideShown();
    static void SetGuideShown(bool shown);

    // The catalogue, loaded on first use; empty (logged) when the text is missing or not JSON.
    static const std::vector<ChallengeChapterInfo>& GetAllChapterInfos();
    // 1-based; null outside the catalogue.
    static const ChallengeChapterInfo* GetChapterInfo(int chapter);
    // Replaces the catalogue with the one in `root` (an object with "challenge_levels").
    static void ParseConfig(const nlohmann::json& root);

    // A level id of the chapter, uniformly at random from the game's random source; nothing when
    // the chapter is empty.
    static std::optional<int> PickLevel(const ChallengeChapterInfo& chapter);
    // For tests: the next use loads the catalogue again and the run starts over.
    static void ResetForTests();

private:
    static inline int currentRound_ = 0;
    static inline int currentLevelId_ = 1;
};

}  // namespace tamblin
