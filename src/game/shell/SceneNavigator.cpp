/*
 * Maps the player's moves between screens to scene names and passes them through one helper, Load,
 * which logs when there is no scene manager. The chosen difficulty, chapter, level or challenge
 * level is recorded before the load is requested, so the next scene can read it. GoBack works the
 * other way round, picking the parent screen from the name of the active scene.
 */
#include "game/shell/SceneNavigator.h"

#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/Reg.h"
#include "game/economy/UserStrategy.h"
#include "game/levels/ChallengeRecord.h"
#include "game/levels/GameRecord.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/SceneManager.h"

namespace tamblin {

namespace {

void Load(const std::string& sceneName, TransitionType transitionType) {
    if (SceneManager* manager = SceneManager::Instance()) {
        manager->LoadScene(sceneName, transitionType);
    } else {
        engine::Log::Warning("No scene manager to load '{0}'", sceneName);
    }
}

}  // namespace

void SceneNavigator::GoHome(TransitionType transitionType) {
    Load("Home", transitionType);
    GameRecord::ResetFailLevelCount();
}

void SceneNavigator::GotoChapterList(TransitionType transitionType) { Load("ChapterList", transitionType); }

void SceneNavigator::GotoDifficulityList(TransitionType transitionType) { Load("Difficulity", transitionType); }

void SceneNavigator::GotoDiddiculityLevelList(DifficulityType difficulity) {
    GameRecord::SetCurrentDifficulity(difficulity);
    // Ordinal 0 keeps the current chapter and level.
    GotoLevelList(0, TransitionType::Flash);
}

void SceneNavigator::GotoLevelList(int chapterOrdinal, TransitionType transitionType) {
    // With chapter 3 current at level 7, ordinals 0 and 3 keep level 7, while ordinal 4 selects
    // chapter 4 at level 1.
    if (chapterOrdinal > 0 && chapterOrdinal != GameRecord::CurrentChapterOrdinal()) {
        GameRecord::SetCurrentChapterOrdinal(chapterOrdinal);
        GameRecord::SetCurrentLevelOrdinal(1);
    }
    Load("LevelList", transitionType);
}

// With 100 levels, 0, -5 and 101 all become 1, while 100 stays 100.
int SceneNavigator::PlayableLevel(int level) { return level <= 0 || level > GameRecord::MaxLevelCount() ? 1 : level; }

std::string SceneNavigator::LevelSceneName(int level) {
    // The order is turned into a level id first, so the number in the scene name need not equal
    // the order asked for.
    return "Level" + std::to_string(GameRecord::GetRealLevelId(PlayableLevel(level)));
}

void SceneNavigator::GotoLevel(int level, TransitionType transitionType) {
    // Corrected before it is stored, so the saved level and the loaded scene agree.
    level = PlayableLevel(level);
    GameRecord::SetCurrentLevel(level);
    GameRecord::Save();
    Load(LevelSceneName(level), transitionType);
}

int SceneNavigator::ChallengeChapterOfRound(int round) {
    if (round >= 1 && round <= ChallengeRecord::MaxLevelCount) return round;
    // With 10 chapters, round 23 gives 3, and round 20 gives 0, which becomes 10. The C++
    // remainder takes the sign of the dividend, so round -3 gives -3 and is lifted to 7.
    int chapter = round % ChallengeRecord::MaxLevelCount;
    if (chapter < 0) chapter += ChallengeRecord::MaxLevelCount;
    return chapter == 0 ? ChallengeRecord::MaxLevelCount : chapter;
}

std::string SceneNavigator::ChallengeSceneName(int challengeId) { return "Challenge" + std::to_string(challengeId); }

bool SceneNavigator::GotoChallengeLevel(int round, TransitionType transitionType) {
    const int chapter = ChallengeChapterOfRound(round);
    const ChallengeChapterInfo* info = ChallengeRecord::GetChapterInfo(chapter);
    const std::optional<int> picked = info ? ChallengeRecord::PickLevel(*info) : std::nullopt;
    // The scene is checked before the record is touched, so a refused round leaves the current
    // challenge level unchanged.
    if (!picked || !engine::SceneLoader::SceneExists(ChallengeSceneName(*picked))) {
        if (picked) {
            engine::Log::Error("Challenge chapter {0} names level {1}, which has no scene; round {2} cannot start", chapter,
                               *picked, round);
        } else {
            engine::Log::Error("Challenge chapter {0} has no levels; round {1} cannot start", chapter, round);
        }
        if (Reg::PlatformAPI) Reg::PlatformAPI->ShowToastAndroid(ChallengeUnavailableToast);
        return false;
    }
    ChallengeRecord::SetCurrentLevelId(*picked);
    Load(ChallengeSceneName(*picked), transitionType);
    return true;
}

// The round is ignored: the recorded level is loaded again, with no new draw.
void SceneNavigator::RefreshChallengeLevel(int, TransitionType transitionType) {
    Load(ChallengeSceneName(ChallengeRecord::CurrentLevelId()), transitionType);
}

void SceneNavigator::GoBack(TransitionType transitionType) {
    // Both resets come before the destination is chosen, so they apply whichever screen is next.
    Reg::videoRecordStatus = false;
    GameRecord::ResetFailLevelCount();
    engine::World* world = engine::World::TryCurrent();
    const std::string scene = world ? world->scenes().activeSceneName() : std::string();
    if (scene == "ChapterList" || scene == "Difficulity") {
        GoHome(transitionType);
    } else if (scene == "LevelList") {
        if (UserStrategy::IsInDifficultyMode()) {
            GotoDifficulityList(transitionType);
        } else {
            GotoChapterList(transitionType);
        }
    } else {
        // Scenes not named above, such as "Level12" or "Challenge3", lead to the level list of the
        // current chapter.
        GotoLevelList(0, transitionType);
    }
}

}  // namespace tamblin
