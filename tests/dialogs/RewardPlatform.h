#pragma once
// The phone's side as the shop and the reward dialogs see it: which rewarded videos are ready,
// the videos shown, the toasts and the purchases started.

#include <set>
#include <string>
#include <vector>

#include "dialogs/DialogFixture.h"

namespace tamblin {

class RewardPlatform : public DialogPlatform {
public:
    std::set<int> readyVideos;
    std::vector<int> shows, loads;
    std::vector<std::string> toasts, buys;
    int welBackShown = 0;
    int sheets = 0;

    bool IsAdLoaded(int viewId) override { return readyVideos.contains(viewId); }
    bool IsAdLoadedWhenShow(int viewId) override { return readyVideos.contains(viewId); }
    void LoadAd(int viewId) override { loads.push_back(viewId); }
    void ShowAd(int viewId) override { shows.push_back(viewId); }
    void ShowToastAndroid(const std::string& msg) override { toasts.push_back(msg); }
    void BuyCoin(const std::string& sku) override { buys.push_back(sku); }
    void RecordWelBackShown() override { ++welBackShown; }
    void ShowGameCenter(bool, int, bool, const std::string&, const std::string&, const std::string&) override { ++sheets; }
};

}  // namespace tamblin
