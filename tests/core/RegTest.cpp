/*
 * Moves Reg's static flags, paths and counters off their defaults, calls ResetForTests and checks
 * that they are back. The fields are shared by the whole process, so a value left by one test
 * would otherwise reach the next.
 */
#include "game/core/Reg.h"

#include <gtest/gtest.h>

namespace tamblin {
namespace {

struct Listener {
    int heard = 0;
    void OnRestart(AppEvent<>&) { ++heard; }
};

TEST(RegTest, ResetPutsEveryFieldBackAndKeepsTheSameBus) {
    // The reset has to empty the bus in place: its address is compared afterwards.
    AppEventDispatcher* bus = &Reg::EventDispatcher;
    Listener listener;
    // The bus outlives this local listener, so the reset also removes the bus's link to it before
    // the test returns.
    Reg::EventDispatcher.AddEventListener(AppEventType::Restart, AppEventListener<AppEvent<>>(&listener, &Listener::OnRestart));
    Reg::videoRecordStatus = Reg::isWin = Reg::isShownWelBack = true;
    Reg::isFromHintNotify = Reg::isFromGamePlayNotify = Reg::isFromLoginReward = true;
    Reg::isFromPlayAgainNotify = Reg::isFromChallengeNotify = Reg::IsShowDiffcultListGuide = true;
    Reg::imgSavedPath = "/img";
    Reg::videoSavedPath = "/video";
    Reg::challengeContinueNum = 2;
    Reg::lastPlayLevel = 17;

    Reg::ResetForTests();

    EXPECT_EQ(&Reg::EventDispatcher, bus);
    // Dispatching after the reset shows that the listener is gone, not just that it has not been
    // called yet.
    Reg::EventDispatcher.DispatchEvent(AppEventType::Restart);
    EXPECT_EQ(listener.heard, 0);
    EXPECT_EQ(Reg::PlatformAPI, nullptr);
    for (bool flag : {Reg::videoRecordStatus, Reg::isWin, Reg::isShownWelBack, Reg::isFromHintNotify,
                      Reg::isFromGamePlayNotify, Reg::isFromLoginReward, Reg::isFromPlayAgainNotify,
                      Reg::isFromChallengeNotify, Reg::IsShowDiffcultListGuide}) {
        EXPECT_FALSE(flag);
    }
    EXPECT_EQ(Reg::imgSavedPath, "");
    EXPECT_EQ(Reg::videoSavedPath, "");
    EXPECT_EQ(Reg::challengeContinueNum, 0);
    EXPECT_EQ(Reg::lastPlayLevel, 0);
}

}  // namespace
}  // namespace tamblin
