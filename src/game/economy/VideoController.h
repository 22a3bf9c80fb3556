#pragma once
// Binds each rewarded-video slot's outcomes to its events on the bus and lets dialogs ask for a
// video by the source name of their place ("double", "hint_reward", ...).

#include <string>

namespace tamblin {

class AppHintRewardAd;

class VideoController {
public:
    static constexpr const char* loginReward = "login_reward";
    static constexpr const char* doubleAd = "double";
    static constexpr const char* hintReward = "hint_reward";
    static constexpr const char* shopVideoReward = "shop_reward";
    static constexpr const char* challengeContinue = "challenge_continue";
    static constexpr const char* challengeResult = "challenge_result";
    static constexpr const char* GameContinue = "game_continue";
    static constexpr const char* WinpageLuckySpin = "winpage_lucky_spin";

    static VideoController& Instance();

    // Each slot's loaded, rewarded, closed and clicked outcomes raise its events; failures raise none.
    void Setup();
    // The slot of that exact source name, or none.
    AppHintRewardAd* GetVideoInstance(const std::string& source) const;
    // False for an unknown source; otherwise whether the slot's video may be shown now.
    bool IsLoaded(const std::string& source) const;
    // Remembers the source and shows its video when one may be shown; false when none was.
    bool TryLookVideo(const std::string& source);
    // Shows the slot's video without asking first.
    void showAd(const std::string& source) const;

    std::string source;  // the last source asked for

private:
    VideoController() = default;
};

}  // namespace tamblin
