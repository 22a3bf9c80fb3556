#pragma once
// One coin pack of the shop: its shown price in dollars, the store's product identifier, the
// coins it grants and its picture.

#include <string>

namespace tamblin {

struct ShopCoinItemInfo {
    float Price = 0.0f;
    std::string SkuInfo;
    std::string Image;  // sprite resource path
    int Coin = 0;
    bool ButtonEnable = false;
};

}  // namespace tamblin
