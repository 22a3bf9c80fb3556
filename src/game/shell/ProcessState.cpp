#include "game/shell/ProcessState.h"

#include "game/core/GameOptions.h"
#include "game/core/GameRandom.h"
#include "game/core/Reg.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/PaymentController.h"
#include "game/economy/UserStrategy.h"
#include "game/levels/ChallengeRecord.h"
#include "game/levels/GameRecord.h"
#include "game/levels/HomeController.h"
#include "game/levels/LevelManager.h"
#include "game/shell/Application.h"
#include "game/shell/DontDestroyLoader.h"
#include "game/shell/SceneBaseController.h"

namespace tamblin {

namespace {

// Chance in a test starts from this seed, so that a test draws the same lucky spins, challenge
// picks and coin paths on every run.
constexpr uint32_t kTestSeed = 1;

}  // namespace

void ProcessState::RestartStores() {
    GameRecord::ResetForTests();
    UserStrategy::ResetForTests();
    CurrencyManager::ResetForTests();
    LevelManager::ResetForTests();
    ChallengeRecord::ResetForTests();
    GameOptions::ResetForTests();
    Application::ResetForTests();
    DontDestroyLoader::ResetForTests();
    HomeController::isFirstEnter = true;
}

void ProcessState::ResetForTests() {
    RestartStores();
    Reg::ResetForTests();
    PaymentController::ResetForTests();
    DontDestroyLoader::UseBridge(nullptr);
    SceneBaseController::SetDialogBackKeyHandler(nullptr);
    GameRandom::Seed(kTestSeed);
}

}  // namespace tamblin
