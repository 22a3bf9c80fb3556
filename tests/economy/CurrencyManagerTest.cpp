/*
 * Checks the coin balance: where it starts, when it is stored and announced, and how it stays
 * within its range. The fixture listens for CoinCountChanged and keeps each announced value, so a
 * test can compare the balance, the stored preference and the events. Restart stands for a new
 * process that finds the same stored preferences.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/economy/CurrencyManager.h"
#include "levels/ProgressFixture.h"

namespace tamblin {
namespace {

class CurrencyManagerTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        Reg::EventDispatcher.AddEventListener(AppEventType::CoinCountChanged,
                                              AppEventListener<AppEvent<int>>(this, &CurrencyManagerTest::OnChanged));
    }
    // The event carries the new balance and not the difference: spending 20 of 120 announces 100.
    void OnChanged(AppEvent<int>& evt) { announced.push_back(evt.Data); }

    std::vector<int> announced;
};

TEST_F(CurrencyManagerTest, TheStartBalanceIsTheConfiguredOneUntilTheFirstChange) {
    EXPECT_EQ(CurrencyManager::CoinCount(), 300);
    EXPECT_FALSE(CPlayerPrefs::HasKey(PrefKeys::USER_COIN_COUNT));

    platform->configText = R"({"coin": {"init": 120}})";
    Restart();
    EXPECT_EQ(CurrencyManager::CoinCount(), 120) << "nothing was stored, so a new start value applies";

    CurrencyManager::SubCoin(20);
    // Without a configured value the start would be 300 again, so reading 100 shows that the
    // stored balance wins.
    platform->configText.clear();
    Restart();
    EXPECT_EQ(CurrencyManager::CoinCount(), 100) << "the first change stored the balance";
    EXPECT_EQ(announced, std::vector<int>{100});
}

TEST_F(CurrencyManagerTest, ZeroAndNegativeAmountsChangeNothing) {
    CurrencyManager::AddCoin(0);
    CurrencyManager::SubCoin(0);
    // A negative amount is ignored and does not act as the opposite operation: adding -50 takes
    // nothing away.
    CurrencyManager::AddCoin(-50);
    CurrencyManager::SubCoin(-50);
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(CPlayerPrefs::HasKey(PrefKeys::USER_COIN_COUNT));
    EXPECT_EQ(CurrencyManager::CoinCount(), 300);
}

TEST_F(CurrencyManagerTest, TheBalanceStaysBetweenZeroAndTheLargestInt) {
    constexpr int top = std::numeric_limits<int>::max();
    // From 300, taking 500 stops at 0, and 50 plus the largest int stops at the top without
    // wrapping. The last coin changes nothing but is still announced, unlike a zero amount.
    CurrencyManager::SubCoin(500);
    CurrencyManager::AddCoin(50);
    CurrencyManager::AddCoin(top);
    CurrencyManager::AddCoin(1);
    EXPECT_EQ(announced, (std::vector<int>{0, 50, top, top}));
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::USER_COIN_COUNT, 0), top);

    CPlayerPrefs::SetInt(PrefKeys::USER_COIN_COUNT, -40);
    CPlayerPrefs::Save();
    Restart();
    EXPECT_EQ(CurrencyManager::CoinCount(), 0) << "a negative stored balance reads as none";
}

TEST_F(CurrencyManagerTest, TheBalanceStopsAtTheEndsOfItsRange) {
    CPlayerPrefs::SetInt(PrefKeys::USER_COIN_COUNT, 2147483640);
    // The sum would be 2147483740, which is 93 beyond the largest int.
    CurrencyManager::AddCoin(100);
    EXPECT_EQ(CurrencyManager::CoinCount(), 2147483647);
    CurrencyManager::SubCoin(2147483647);
    CurrencyManager::SubCoin(10);
    EXPECT_EQ(CurrencyManager::CoinCount(), 0);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::USER_COIN_COUNT, -1), 0);
}

}  // namespace
}  // namespace tamblin
