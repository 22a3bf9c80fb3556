#include <gtest/gtest.h>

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
    platform->configText.clear();
    Restart();
    EXPECT_EQ(CurrencyManager::CoinCount(), 100) << "the first change stored the balance";
    EXPECT_EQ(announced, std::vector<int>{100});
}

TEST_F(CurrencyManagerTest, ZeroChangesNothingAndSpendingIsNeverRefused) {
    CurrencyManager::AddCoin(0);
    CurrencyManager::SubCoin(0);
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(CPlayerPrefs::HasKey(PrefKeys::USER_COIN_COUNT));

    CurrencyManager::SubCoin(500);
    CurrencyManager::AddCoin(50);
    EXPECT_EQ(announced, (std::vector<int>{-200, -150}));
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::USER_COIN_COUNT, 0), -150);
}

TEST_F(CurrencyManagerTest, TheBalanceStopsAtTheEndsOfItsRange) {
    CPlayerPrefs::SetInt(PrefKeys::USER_COIN_COUNT, 2147483640);
    CurrencyManager::AddCoin(100);
    EXPECT_EQ(CurrencyManager::CoinCount(), 2147483647);
    CurrencyManager::SubCoin(2147483647);
    CurrencyManager::SubCoin(2147483647);
    CurrencyManager::SubCoin(10);
    EXPECT_EQ(CurrencyManager::CoinCount(), -2147483647 - 1);
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::USER_COIN_COUNT, 0), -2147483647 - 1);
}

}  // namespace
}  // namespace tamblin
