#pragma once
// The view ids of the ad places: the only names the game and the phone's ad side share.

namespace tamblin {

struct AdViewIDConstants {
    static constexpr int WelBackReward = 1;
    static constexpr int WinIntertial = 2;  // never requested by the game
    static constexpr int ShopVideo = 3;
    static constexpr int Hint = 5;
    static constexpr int Double = 7;  // result page: double reward, lucky-spin box
    static constexpr int ChallengeContinue = 8;
    static constexpr int ChallengeResult = 9;
    static constexpr int GameContinue = 10;     // the more-solutions page
    static constexpr int WinpageLuckySpin = 11;  // reserved; never loaded or shown
    static constexpr int Admob = 15;             // reserved
    static constexpr int ChallengeIntertial = 18;  // never requested by the game
};

}  // namespace tamblin
