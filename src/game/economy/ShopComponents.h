#pragma once
// Makes the shop's and the reward dialogs' components known to asset files: the shop page and
// its two kinds of row, the welcome-back gift, the lucky spin and the more-solutions page.

namespace tamblin {

class ShopComponents {
public:
    ShopComponents() = delete;

    // Safe to call more than once.
    static void Register();
};

}  // namespace tamblin
