#pragma once
// One ball of the shop's catalogue: its id (which names its picture) and its price in coins.
// Ownership and use are read from the preference store on every ask.

#include <string>

namespace tamblin {

struct ShopBallCellInfo {
    int id = 0;
    int price = 0;

    // The free ball is always owned; the others once their flag is stored.
    bool isBought() const;
    bool isUsing() const;
    void setBought() const;
    // The sprite resource of the ball's picture, "Image/Shop/ball_" + id.
    std::string image() const;
};

}  // namespace tamblin
