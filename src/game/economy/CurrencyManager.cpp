#include "game/economy/CurrencyManager.h"

#include <algorithm>
#include <optional>

#include "engine/log/Log.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/Counter.h"
#include "game/core/PrefKeys.h"
#include "game/core/Reg.h"
#include "game/economy/ConfigController.h"

namespace tamblin {

namespace {

std::optional<int> g_coinCount;

int& Balance() {
    if (!g_coinCount) {
        // The start balance is not stored: a later start value applies until the first change.
        const int start = ConfigController::GetInitCoinCount();
        const int read = CPlayerPrefs::HasKey(PrefKeys::USER_COIN_COUNT) ? CPlayerPrefs::GetInt(PrefKeys::USER_COIN_COUNT, start)
                                                                         : start;
        g_coinCount = std::max(read, 0);
    }
    return *g_coinCount;
}

// The balance stays within [0, the largest int]: an overdraft ends at 0, a windfall at the top.
void Change(const char* operation, int num, int sign) {
    if (num == 0) return;
    if (num < 0) {
        engine::Log::Error("{0}({1}) refused: coin amounts are never negative", operation, num);
        return;
    }
    int& balance = Balance();
    balance = std::max(Counter::Add(balance, sign * num), 0);
    CPlayerPrefs::SetInt(PrefKeys::USER_COIN_COUNT, balance);
    CPlayerPrefs::Save();
    Reg::EventDispatcher.DispatchEventWith(AppEventType::CoinCountChanged, balance);
}

}  // namespace

int CurrencyManager::CoinCount() { return Balance(); }

void CurrencyManager::AddCoin(int num) { Change("AddCoin", num, 1); }

void CurrencyManager::SubCoin(int num) { Change("SubCoin", num, -1); }

void CurrencyManager::ResetForTests() { g_coinCount.reset(); }

}  // namespace tamblin
