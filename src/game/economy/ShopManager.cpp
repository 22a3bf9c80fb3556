/*
 * Sells ball skins and lists coin packs, with what the player owns kept in the preference store.
 * FindBall is the gate for ids: GetUsingBall, BuyBall and UseBall look an id up in the catalogue
 * before they trust it. A purchase runs in one direction: check, pay, mark as bought, put in use,
 * report.
 */
#include "game/economy/ShopManager.h"

#include <string>

#include "engine/log/Log.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/dialogs/Analytics.h"
#include "game/economy/CurrencyManager.h"

namespace tamblin {

namespace {

std::string BoughtKey(int id) { return PrefKeys::PREF_KEY_IS_BOUGHT_BALL + std::to_string(id); }

void StoreUsingBall(int id) {
    CPlayerPrefs::SetInt(PrefKeys::PREF_KEY_USDING_BALL, id);
    CPlayerPrefs::Save();
}

}  // namespace

const std::vector<ShopBallCellInfo>& ShopManager::GetShopBallInfos() {
    // FindBall hands out pointers into this list. They stay valid because the list is static and
    // const, so its elements do not move.
    static const std::vector<ShopBallCellInfo> balls{
        {1, 0}, {2, 1000}, {7, 1500}, {5, 2000}, {6, 2500}, {8, 2500}, {3, 3500}, {4, 5000},
    };
    return balls;
}

std::vector<ShopCoinItemInfo> ShopManager::GetShopInfos() {
    return {
        {.Price = 1.99f, .SkuInfo = "coin_pack_2", .Image = "Image/Shop/coin_2", .Coin = 1000},
        {.Price = 4.99f, .SkuInfo = "coin_pack_5", .Image = "Image/Shop/coin_5", .Coin = 2800},
        {.Price = 9.99f, .SkuInfo = "coin_pack_10", .Image = "Image/Shop/coin_10", .Coin = 6000},
        {.Price = 19.99f, .SkuInfo = "coin_pack_20", .Image = "Image/Shop/coin_20", .Coin = 13000},
    };
}

const ShopBallCellInfo* ShopManager::FindBall(int id) {
    for (const ShopBallCellInfo& ball : GetShopBallInfos()) {
        if (ball.id == id) return &ball;
    }
    return nullptr;
}

bool ShopManager::IsBought(int id) { return CPlayerPrefs::GetBool(BoughtKey(id), false); }

void ShopManager::SetBought(int id) {
    CPlayerPrefs::SetBool(BoughtKey(id), true);
    CPlayerPrefs::Save();
}

int ShopManager::GetUsingBall() {
    const int id = CPlayerPrefs::GetInt(PrefKeys::PREF_KEY_USDING_BALL, DefaultBall);
    const ShopBallCellInfo* ball = FindBall(id);
    // The id is checked as well as the ownership, so the result can be passed to FindBall without
    // a null test as long as DefaultBall stays in the catalogue.
    return ball && ball->isBought() ? id : DefaultBall;
}

bool ShopManager::BuyBall(int id) {
    const ShopBallCellInfo* ball = FindBall(id);
    if (!ball) {
        engine::Log::Error("BuyBall({0}) refused: the shop sells no such ball", id);
        return false;
    }
    // Both refusals come before SubCoin, so a false return has taken no coins. A balance equal to
    // the price is enough: 1000 coins buy ball 2.
    if (ball->isBought() || CurrencyManager::CoinCount() < ball->price) return false;
    CurrencyManager::SubCoin(ball->price);
    SetBought(id);
    StoreUsingBall(id);
    analytics::Report("coin", "shop_ball", std::to_string(ball->price));
    return true;
}

bool ShopManager::UseBall(int id) {
    const ShopBallCellInfo* ball = FindBall(id);
    if (!ball || !ball->isBought()) return false;
    StoreUsingBall(id);
    return true;
}

}  // namespace tamblin
