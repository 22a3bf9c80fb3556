#pragma once
// The shop's catalogue (ball skins for coins, coin packs for money) and the bought and used state
// of the balls, kept in the preference store for the install. Class-wide; the ball list is built
// on first use and kept.

#include <vector>

#include "game/economy/ShopBallCellInfo.h"
#include "game/economy/ShopCoinItemInfo.h"

namespace tamblin {

class ShopManager {
public:
    static constexpr int DefaultBall = 1;

    ShopManager() = delete;

    // In display order; the default ball first, free.
    static const std::vector<ShopBallCellInfo>& GetShopBallInfos();
    // A new list on every call, cheapest pack first.
    static std::vector<ShopCoinItemInfo> GetShopInfos();
    // The catalogue ball of that id, or null for an id the shop does not sell.
    static const ShopBallCellInfo* FindBall(int id);

    static bool IsBought(int id);
    // Stores the flag and saves the store.
    static void SetBought(int id);
    // The ball in use: the stored id while it names an owned catalogue ball, else the default
    // (a damaged or edited store never leaves the level without a picture for its ball).
    static int GetUsingBall();

    // Pays the price, marks the ball bought and puts it in use. False, changing nothing, when the
    // balance is below the price, the ball is already owned or the shop does not sell it.
    static bool BuyBall(int id);
    // Puts an owned ball in use; false, changing nothing, for a ball not owned.
    static bool UseBall(int id);
};

}  // namespace tamblin
