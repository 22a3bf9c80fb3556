/*
 * Drives the two hint dialogs, one paid with coins and one offering a video, by taps and checks
 * what reaches a recording platform. The fixture puts one HintPlatform behind the dialogs, so
 * sheets, videos and toasts land in its vectors. Each test runs its cases in a loop within one
 * fixture: the vectors it checks are cleared at the start of a pass, while the coin balance
 * carries over and is compared with its value before the taps.
 */
#include <string>
#include <vector>

#include "dialogs/DialogFixture.h"
#include "engine/ui/Text.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/economy/AdViewIDConstants.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/HintByCoinDialog.h"
#include "game/economy/HintReminderDialog.h"

namespace tamblin {
namespace {

class HintPlatform : public DialogPlatform {
public:
    bool videoReady = false;
    std::vector<int> shows, sheets;
    std::vector<std::string> toasts;
    bool IsAdLoadedWhenShow(int) override { return videoReady; }
    void ShowAd(int viewId) override { shows.push_back(viewId); }
    void ShowToastAndroid(const std::string& msg) override { toasts.push_back(msg); }
    void ShowGameCenter(bool, int level, bool, const std::string&, const std::string&, const std::string&) override {
        sheets.push_back(level);
    }
};

class HintDialogsTest : public DialogFixture {
protected:
    void SetUp() override {
        // The base goes first so that the assignments below have the last word. device, platform
        // and Reg::PlatformAPI then share one object, and the tests see the calls made through
        // each of them.
        DialogFixture::SetUp();
        hints = std::make_shared<HintPlatform>();
        device = hints;
        platform = hints;
        Reg::PlatformAPI = hints;
    }
    std::shared_ptr<HintPlatform> hints;
};

TEST_F(HintDialogsTest, OkPaysOnceOpensTheSheetAtOnceAndClosesHalfASecondLater) {
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked ? "checked" : "unchecked");
        hints->sheets.clear();
        CurrencyManager::AddCoin(200);
        // Read after the 200 coins are added, so the price is covered in both passes whatever the
        // first one left.
        const int before = CurrencyManager::CoinCount();
        auto context = std::make_shared<HintByCoinDialogContext>();
        context->level = 7;
        auto* dialog = Show<HintByCoinDialog>(DialogType::HintByCoinDialog, context);
        ASSERT_NE(dialog, nullptr);
        Settle();
        EXPECT_EQ(dialog->coinText->text, std::to_string(before));
        if (checked) Tap(dialog->checkBox);
        Tap(dialog->submitBtn);
        Tap(dialog->submitBtn);
        EXPECT_EQ(CurrencyManager::CoinCount(), before - 200) << "paid once";
        EXPECT_EQ(hints->sheets, std::vector<int>{7});
        EXPECT_TRUE(Dialogs().IsDialogShowing());
        Frames(30);
        EXPECT_FALSE(Dialogs().IsDialogShowing()) << "closed 0.5 s after OK";
        // The fallback is the opposite of the expected value, so a preference that was not written
        // fails the check in both passes.
        EXPECT_EQ(CPlayerPrefs::GetBool(PrefKeys::IS_NO_REMINDER_HINT_COIN, !checked), checked);
        Settle();
    }
}

TEST_F(HintDialogsTest, TheVideoDialogSaysWhyAndWatchesOnlyAReadyVideo) {
    struct Case {
        bool byAd, ready, checked;
        const char* subtitle;
    };
    const Case cases[] = {
        {true, true, true, "Watch a video to get hint."},
        {false, false, false, "No enough coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subtitle);
        hints->videoReady = c.ready;
        hints->shows.clear();
        hints->toasts.clear();
        auto context = std::make_shared<HintReminderDialogContext>();
        context->isDirectByAd = c.byAd;
        auto* dialog = Show<HintReminderDialog>(DialogType::HintReminderDialog, context);
        ASSERT_NE(dialog, nullptr);
        Settle();
        EXPECT_EQ(dialog->subtitle->text, c.subtitle);
        if (c.checked) Tap(dialog->checkBox);
        Tap(dialog->submitBtn);
        // One outcome per case: a ready video gives one show and no toast, a missing one gives the
        // toast and no show.
        EXPECT_EQ(hints->shows, c.ready ? std::vector<int>{AdViewIDConstants::Hint} : std::vector<int>{});
        EXPECT_EQ(hints->toasts, c.ready ? std::vector<std::string>{} : std::vector<std::string>{"Ads Not Ready!"});
        EXPECT_EQ(CPlayerPrefs::GetBool(PrefKeys::IS_NO_REMINDER_HINT, !c.checked), c.checked);
        Settle();
        EXPECT_FALSE(Dialogs().IsDialogShowing());
    }
}

}  // namespace
}  // namespace tamblin
