#include "game/economy/CurrencyManager.h"

#include <optional>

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
        g_coinCount = CPlayerPrefs::HasKey(PrefKeys::USER_COIN_COUNT) ? CPlayerPrefs::GetInt(PrefKeys::USER_COIN_COUNT, start)
                                                                      : start;
    }
    return *g_coinCount;
}

void Change(int delta) {
    if (delta == 0) return;
    int& balance = Balance();
    balance = Counter::Add(balance, delta);
    CPlayerPrefs::SetInt(PrefKeys::USER_COIN_COUNT, balance);
    CPlayerPrefs::Save();
    Reg::EventDispatcher.DispatchEventWith(AppEventType::CoinCountChanged, balance);
}

}  // namespace

int CurrencyManager::CoinCount() { return Balance(); }

void CurrencyManager::AddCoin(int num) { Change(num); }

void CurrencyManager::SubCoin(int num) { Change(-num); }

void CurrencyManager::ResetForTests() { g_coinCount.reset(); }

}  // namespace tamblin
