/*
 * Answers a catalogue ball's questions by passing its id to ShopManager, keeping no state of its
 * own.
 */
#include "game/economy/ShopBallCellInfo.h"

#include "game/economy/ShopManager.h"

namespace tamblin {

// A price of 0 decides alone, without asking ShopManager.
bool ShopBallCellInfo::isBought() const { return price == 0 || ShopManager::IsBought(id); }

bool ShopBallCellInfo::isUsing() const { return ShopManager::GetUsingBall() == id; }

void ShopBallCellInfo::setBought() const { ShopManager::SetBought(id); }

std::string ShopBallCellInfo::image() const { return "Image/Shop/ball_" + std::to_string(id); }

}  // namespace tamblin
