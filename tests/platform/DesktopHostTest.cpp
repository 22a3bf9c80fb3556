/*
 * Runs the desktop host behind the same platform interface as the phone and checks what the game
 * gets to see of it. Calls on api() start ads, purchases, uploads and sheets; the host answers by
 * sending named messages, which wait in a queue and reach a receiver object at the start of a
 * later frame. Tests therefore call Start, register the messages with Receive, make the call, run
 * frames and compare Messages(). Presses reach the overlay either through the world's input or
 * straight through the view. Destroying the platform and starting again in the same data directory
 * stands for a second run of the game.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <thread>
#include <nlohmann/json.hpp>

#include "HostFixture.h"
#include "PlatformTable.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/Texture2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "game/shell/AndroidAPI.h"
#include "host/HostFiles.h"
#include "host/HostMessages.h"

namespace tamblin::testing {
namespace {

using host::AdBridgeObject;
using host::HostOverlayView;
using host::PaymentObject;

// The names that Receive listens for on the ad object; uploads and recording report there as well.
const std::vector<std::string> AdMessages = {"OnAdLoaded", "OnAdRewarded", "OnAdClosed", "OnAdFailure",
                                              "uploadSuccess", "PauseRecord", "ResumeRecord"};
const std::vector<std::string> PayMessages = {"PaymentSuccess", "PaymentFailure"};

engine::Vec2 Middle(const engine::ScreenRect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Keeps drawing order, which lets a test compare the whole list.
std::vector<std::string> Texts(const engine::DrawList& list) {
    std::vector<std::string> out;
    for (const auto& c : list.commands()) {
        if (c.kind == engine::DrawCommand::Kind::Text) out.push_back(c.text);
    }
    return out;
}

// Adds nothing; it only gives these tests a suite name of their own.
class DesktopHostTest : public HostFixture {};

// The host provides every method the platform interface calls, with its parameter and result
// types: a missing one would throw here as it would on the phone.
TEST_F(DesktopHostTest, AnswersEveryOperationOfThePlatformInterface) {
    Start();
    std::ofstream(data.path() / "exists.txt") << "x";
    EXPECT_EQ(host().options().headless, true);
    for (const PlatformRow& row : PlatformRows((data.path() / "exists.txt").string(), data.path().string())) {
        SCOPED_TRACE(row.op);
        EXPECT_NO_THROW(row.call(api()));
    }
    EXPECT_EQ(api().GetAppName(), "tamblin");
    EXPECT_TRUE(api().IsDeviceEnableRecord());
    // The directories must exist and not just be named, as the game writes into them.
    EXPECT_TRUE(std::filesystem::is_directory(api().GetImageSavePath()));
    EXPECT_TRUE(std::filesystem::is_directory(api().GetVideoSavePath()));
    EXPECT_EQ(api().GetVideoSavePath(), (data.path() / "StreamingAssets" / "Video").string());
}

// Follows one ad through its life: loaded, shown, rewarded, closed and used up.
TEST_F(DesktopHostTest, StandInVideoRewardsThenClosesWithItsViewIdAtFrameStart) {
    Start();
    Receive(AdBridgeObject, AdMessages);
    api().LoadAd(7);
    // One frame more than the load takes, because the message is delivered at the start of the
    // frame after it is sent.
    world.RunFrames(host::AdStandIn::LoadFrames + 1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"AndroidAdBridge.OnAdLoaded(7)"}));

    api().ShowAd(7);
    EXPECT_FALSE(api().IsAdLoadedWhenShow(7)) << "on screen, so not ready again";
    world.RunFrames(9);
    // The two are the load and the pause of the recording; reward, close and resume must wait for
    // the end of the video.
    EXPECT_EQ(Messages().size(), 2u) << "still playing";
    world.RunFrames(3);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"AndroidAdBridge.OnAdLoaded(7)", "AndroidAdBridge.PauseRecord()",
                                                    "AndroidAdBridge.OnAdRewarded(7)", "AndroidAdBridge.OnAdClosed(7)",
                                                    "AndroidAdBridge.ResumeRecord()"}));
    // Messages have to arrive before the frame's own updates, not in the middle of them.
    EXPECT_TRUE(DeliveredAtFrameStart());
    EXPECT_FALSE(api().IsAdLoaded(7)) << "used up until the next load";
}

// Ends the ad once by its button and once by the option; the game must see the same messages
// either way, with no OnAdRewarded among them.
TEST_F(DesktopHostTest, StandInClosedEarlyOrSkippedGivesNoReward) {
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "skip button" : "--ad-skip");
        happenings.clear();
        // The old platform has to be gone before the next one starts, and the list is emptied so
        // that only this round's messages are compared.
        platform.reset();
        host::HostOptions options = Headless();
        options.adSkip = !byButton;
        Start(options);
        Receive(AdBridgeObject, AdMessages);
        api().ShowAd(5);
        world.RunFrames(2);
        if (byButton) {
            const auto layout = HostOverlayView::LayoutFor(engine::Screen::width(), engine::Screen::height());
            // A press beside the button is swallowed, but it does not close the ad.
            EXPECT_TRUE(platform->view().Press(Middle(layout.dialog))) << "the video takes every press";
            EXPECT_TRUE(host().overlay().ad.showing());
            // Goes through the input queue this time, so the press takes the way a player's would
            // and acts in the next frame.
            world.input().QueueMouseDown(Middle(layout.adSkip));
            world.RunFrames(1);
            EXPECT_FALSE(host().overlay().ad.showing());
        }
        // Long enough for a late reward to turn up, if there were one.
        world.RunFrames(12);
        EXPECT_EQ(Messages(), (std::vector<std::string>{"AndroidAdBridge.PauseRecord()", "AndroidAdBridge.OnAdClosed(5)",
                                                        "AndroidAdBridge.ResumeRecord()"}));
    }
}

// Presses and the back key meant for the host's pieces are taken from the game, gesture and all;
// with nothing open the game gets them.
TEST_F(DesktopHostTest, PressesOnTheHostPiecesNeverReachTheGame) {
    // Plain options are not headless, so the purchase dialog stays open until it is answered.
    Start(host::HostOptions{});
    Receive(PaymentObject, PayMessages);
    engine::Input& in = world.input();
    const auto layout = HostOverlayView::LayoutFor(engine::Screen::width(), engine::Screen::height());
    const engine::Vec2 elsewhere{10, 10};

    api().BuyCoin("coin_pack_5");
    in.QueueTouch(1, engine::TouchPhase::Began, elsewhere);
    world.RunFrames(1);
    EXPECT_EQ(in.touchCount(), 0) << "the open dialog takes every press";
    // The finger that was taken as it went down is lifted in the same frame in which the back key
    // arrives; neither may reach the game.
    in.QueueTouch(1, engine::TouchPhase::Ended, elsewhere);
    in.QueueBack();
    world.RunFrames(1);
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_FALSE(in.backPressed()) << "the back key cancels the purchase instead";
    // The cancel happened in the frame before, and its message needs this one to be delivered.
    world.RunFrames(1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"PaymentController.PaymentFailure(coin_pack_5)"}));

    api().ShowGameCenter(false, 3, false, "", "", "0");
    // The press closes the sheet at once, so its release arrives with nothing open. It must still
    // be withheld, or the game would see a release without a press.
    in.QueueMouseDown(Middle(layout.sheetClose));
    world.RunFrames(1);
    EXPECT_FALSE(in.GetMouseButtonDown());
    EXPECT_FALSE(host().overlay().sheet.page());
    in.QueueMouseUp(Middle(layout.sheetClose));
    world.RunFrames(1);
    EXPECT_FALSE(in.GetMouseButtonUp()) << "the release of a taken press is taken too";

    // The same kinds of input with nothing open, to show that the host lets them through.
    in.QueueMouseDown(elsewhere);
    in.QueueTouch(2, engine::TouchPhase::Began, elsewhere);
    in.QueueBack();
    world.RunFrames(1);
    EXPECT_TRUE(in.GetMouseButtonDown());
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_TRUE(in.backPressed());
}

// The refusal carries the id of the second ad, 3, and the first one plays on: one frame later
// there is no close for 7.
TEST_F(DesktopHostTest, SecondShowWhileOneIsOnScreenFails) {
    Start();
    Receive(AdBridgeObject, AdMessages);
    api().ShowAd(7);
    api().ShowAd(3);
    world.RunFrames(1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"AndroidAdBridge.PauseRecord()", "AndroidAdBridge.OnAdFailure(3)"}));
}

TEST_F(DesktopHostTest, HeadlessPurchaseAnswersWithItsProductIdAtFrameStart) {
    struct Case {
        // The value of the purchase option; left empty it means success, just like "ok".
        const char* answer;
        const char* message;
    };
    for (const Case& c : {Case{"", "PaymentSuccess"}, Case{"ok", "PaymentSuccess"}, Case{"fail", "PaymentFailure"}}) {
        SCOPED_TRACE(c.answer);
        happenings.clear();
        platform.reset();
        host::HostOptions options = Headless();
        options.purchase = c.answer;
        Start(options);
        Receive(PaymentObject, PayMessages);
        api().BuyCoin("coin_pack_5");
        world.RunFrames(3);
        EXPECT_EQ(Messages(), (std::vector<std::string>{std::string("PaymentController.") + c.message + "(coin_pack_5)"}));
        EXPECT_TRUE(DeliveredAtFrameStart());
        // Buying coins must not count as buying the removal of ads.
        EXPECT_FALSE(api().IsAdFreeUser());
    }
}

// Without headless mode a purchase is decided by the player, so no message may come before the
// confirm button is pressed.
TEST_F(DesktopHostTest, WindowedPurchaseWaitsForTheConfirmAndAdRemovalIsKept) {
    host::HostOptions options;
    Start(options);
    Receive(PaymentObject, PayMessages);
    api().BuyCoin(host::DesktopHost::RemoveAdsSku);
    world.RunFrames(5);
    EXPECT_TRUE(Messages().empty());
    engine::DrawList list;
    platform->view().Draw(list);
    std::vector<std::string> texts = Texts(list);
    EXPECT_NE(std::ranges::find(texts, "demo purchase"), texts.end());

    // A second purchase while the dialog is open fails straight away and leaves the first one
    // waiting.
    api().BuyCoin("coin_pack_5");
    const auto layout = HostOverlayView::LayoutFor(engine::Screen::width(), engine::Screen::height());
    world.input().QueueMouseDown(Middle(layout.purchaseOk));
    // One frame takes the press and the next delivers the result. The failure comes first in the
    // list because it was sent first.
    world.RunFrames(2);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"PaymentController.PaymentFailure(coin_pack_5)",
                                                    "PaymentController.PaymentSuccess(no_ads_4)"}));
    EXPECT_TRUE(api().IsAdFreeUser());

    // The new host uses the same data directory, so it can know of the purchase only from what was
    // stored there.
    platform.reset();
    Start(options);
    EXPECT_TRUE(api().IsAdFreeUser()) << "kept between runs";
}

TEST_F(DesktopHostTest, MessagesForUnknownObjectsOrMethodsAreLoggedAndDropped) {
    Start();
    // Registers a single method, so that the object exists while NoSuchMethod does not.
    Receive(AdBridgeObject, {"OnAdClosed"});
    // This object has the right name but is not made persistent, and the host treats it as not
    // there. If its handler ran, the extra entry would make the comparison below fail.
    world.CreateGameObject(PaymentObject)->AddComponent<engine::MessageReceiver>()->On(
        "PaymentSuccess", [this](const std::string&) { happenings.push_back("0 not persistent"); });
    engine::LogCapture log;
    host().Send("NoSuchObject", "OnAdClosed", "7");
    host().Send(AdBridgeObject, "NoSuchMethod", "7");
    host().Send(PaymentObject, "PaymentSuccess", "x");
    // Sent last, to show that the dropped messages do not hold up the ones queued behind them.
    host().Send(AdBridgeObject, "OnAdClosed", "7");
    EXPECT_TRUE(Messages().empty()) << "nothing before the next frame";
    world.RunFrames(1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"AndroidAdBridge.OnAdClosed(7)"}));
    EXPECT_TRUE(log.Contains("NoSuchObject.OnAdClosed('7') dropped: no such object"));
    EXPECT_TRUE(log.Contains("AndroidAdBridge.NoSuchMethod('7') dropped: no such method"));
    EXPECT_TRUE(log.Contains("PaymentController.PaymentSuccess('x') dropped: no such object"));
}

// The phone side answers from threads of its own; the game hears it on the main thread only.
TEST_F(DesktopHostTest, MessagesSentFromAnotherThreadArriveOnTheMainThread) {
    Start();
    // Starts as the id of no thread, so the comparison also fails if no message arrives.
    std::thread::id heardOn;
    engine::GameObject* bridge = world.CreateGameObject(AdBridgeObject);
    bridge->SetPersistent(true);
    bridge->AddComponent<engine::MessageReceiver>()->On(
        "OnAdLoaded", [&heardOn](const std::string&) { heardOn = std::this_thread::get_id(); });
    // Joined before the frame runs, so that all 100 messages are queued by then and heardOn is
    // written by one thread only.
    std::thread([this] {
        for (int i = 0; i < 100; ++i) host().Send(AdBridgeObject, "OnAdLoaded", std::to_string(i));
    }).join();
    world.RunFrames(1);
    EXPECT_EQ(heardOn, std::this_thread::get_id());
}

TEST_F(DesktopHostTest, UploadOfAnExistingVideoReportsSuccessLater) {
    Start();
    Receive(AdBridgeObject, AdMessages);
    std::string video = api().GetVideoSavePath() + "/tamblin.mp4";
    // The file does not exist yet, so this first upload must lead to no message; only the second,
    // after the file is written, reports success.
    api().UploadVideo(video, 3, true, "10", "3");
    std::ofstream(video) << "mp4";
    api().UploadVideo(video, 3, true, "10", "3");
    world.RunFrames(host::DesktopHost::UploadFrames + 1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"AndroidAdBridge.uploadSuccess()"})) << "the missing file uploads nothing";

    api().DeleteSharedVideoFile(video);
    EXPECT_TRUE(std::filesystem::exists(video)) << "the desktop shares no copy: the replay itself stays";
}

// Covers both ways to a player: PlayVideo with a path, which is refused unless it names a replay,
// and the sheet's play button.
TEST_F(DesktopHostTest, TheSheetPlaysThePlayersReplayAndOnlyAReplayIsHandedToAPlayer) {
    Start();
    const std::string video = api().GetVideoSavePath() + "/tamblin.mp4";
    const std::string outside = (std::filesystem::temp_directory_path() / "tamblin_outside.mp4").string();
    std::ofstream(outside) << "not a replay";
    engine::LogCapture log;
    api().PlayVideo(outside);
    // Lies inside the data directory but is no replay, so being in there is not enough.
    api().PlayVideo((data.path() / "host_state.json").string());
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line) { return line.find("not played") != std::string::npos; }),
              2);
    std::filesystem::remove(outside);

    const auto layout = host::HostOverlayView::LayoutFor(engine::Screen::width(), engine::Screen::height());
    api().ShowGameCenter(true, 3, true, "", video, "12.0");
    EXPECT_FALSE(host().overlay().sheet.HasReplay()) << "no replay file yet: only Close";
    // The sheet is already open, so HasReplay has to look at the disk again and not remember its
    // first answer.
    std::ofstream(video) << "mp4";
    ASSERT_TRUE(host().overlay().sheet.HasReplay());
    EXPECT_TRUE(platform->view().Press(Middle(layout.sheetPlay)));
    EXPECT_TRUE(log.Contains("Playing video '" + video + "'")) << "headless, the player is only named in the log";
    // Playing leaves the sheet open. With a replay the close button has a rectangle of its own in
    // the layout, so sheetClose would be the wrong place to press.
    EXPECT_TRUE(platform->view().Press(Middle(layout.sheetReplayClose)));
    EXPECT_FALSE(host().overlay().sheet.page());
}

// The file is read while the host is still running, so each call has to have its line written out
// by the time it returns. Parsing line by line also fails if an object is spread over several
// lines.
TEST_F(DesktopHostTest, AnalyticsGoOneJsonObjectALine) {
    Start();
    api().ReportEvent("pause_dialog", "clk_close", "");
    api().TrackUserBehavior("home", "challenge");
    api().RecordMaxLevelCount(170);
    std::ifstream in(data.path() / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    // The json braces make an object out of pairs led by a text and an array out of plain values,
    // so args is compared as an array.
    EXPECT_EQ(lines[0], (nlohmann::json{{"method", "sendEvents"}, {"args", {"pause_dialog", "clk_close", ""}}}));
    EXPECT_EQ(lines[1]["args"], (nlohmann::json{"home", "challenge"}));
    // The number stays a number and is not turned into text.
    EXPECT_EQ(lines[2]["args"], (nlohmann::json{170}));
}

TEST_F(DesktopHostTest, RemoteConfigurationComesFromTheOptionElseTheDataDirectory) {
    Start();
    // Neither the option nor the file is there, and that must read as nothing, not as an empty
    // text.
    EXPECT_EQ(api().GetConfigString(false), std::nullopt);
    std::ofstream(data.path() / "remote_config.json") << R"({"coin":{"init":50}})";
    EXPECT_EQ(api().GetConfigString(false), R"({"coin":{"init":50}})") << "read afresh on every call";

    platform.reset();
    host::HostOptions options = Headless();
    // The remote_config.json written above is still in the data directory with other content, so
    // "{}" shows that the option wins.
    options.remoteConfig = (data.path() / "given.json").string();
    std::ofstream(options.remoteConfig) << "{}";
    Start(options);
    EXPECT_EQ(api().GetConfigString(true), "{}");
}

TEST_F(DesktopHostTest, CommandLineChoosesSwitchesLaunchesAndHeadlessAnswers) {
    CLI::App app;
    host::HostOptions options;
    host::AddHostOptions(app, options);
    std::vector<std::string> args = {"--switch", "inkLimit=1", "--switch", "difficulty=0", "--launched-from",
                                     "threestar", "--recommend-level", "12", "--ad-frames", "30", "--ad-skip",
                                     "--purchase", "fail"};
    // CLI11 takes a vector of arguments from its back, so the list written in reading order has to
    // be reversed.
    std::reverse(args.begin(), args.end());
    ASSERT_NO_THROW(app.parse(args));
    EXPECT_EQ(options.adFrames, 30);
    EXPECT_TRUE(options.adSkip);
    EXPECT_EQ(options.purchase, "fail");
    // Set by hand, after the parse, so the host answers without a window.
    options.headless = true;
    Start(options);
    EXPECT_TRUE(api().GetSwitch("inkLimit"));
    EXPECT_FALSE(api().GetSwitch("difficulty"));
    EXPECT_FALSE(api().GetSwitch("other")) << "unnamed switches are off";
    EXPECT_TRUE(api().IsFromThreestarNotify());
    EXPECT_FALSE(api().IsFromHintVideoNotify());
    EXPECT_EQ(api().GetRecommendLevel(), 12);

    // Written back to front for the same reason: the first entry stands for "--switch inkLimit".
    // In turn they lack a value, give one that is not 0 or 1, name an unknown launch source or
    // purchase answer, and ask for an ad of no frames.
    for (std::vector<std::string> bad : {std::vector<std::string>{"inkLimit", "--switch"},
                                         {"inkLimit=yes", "--switch"}, {"email", "--launched-from"},
                                         {"maybe", "--purchase"}, {"0", "--ad-frames"}}) {
        // A new parser and new options each time, so nothing parsed before can affect the outcome.
        CLI::App strict;
        host::HostOptions ignored;
        host::AddHostOptions(strict, ignored);
        EXPECT_THROW(strict.parse(bad), CLI::ParseError) << bad[1] << " " << bad[0];
    }
}

// The setting starts as on, so reading off after the restart can come only from the stored value.
TEST_F(DesktopHostTest, NotificationSettingIsKeptBetweenRuns) {
    Start();
    EXPECT_TRUE(api().IsNotificationOn());
    api().SetIsNotificationOn(false);
    platform.reset();
    Start();
    EXPECT_FALSE(api().IsNotificationOn());
}

TEST_F(DesktopHostTest, ToastsShowOneAfterAnotherNearTheBottomOverEverything) {
    Start();
    api().ShowToastAndroid("Pay Failed");
    api().ShowToastAndroid("Ads Not Ready!");
    // Draws anew on each call, since what is shown changes as frames pass.
    auto drawn = [this] {
        engine::DrawList list;
        platform->view().Draw(list);
        return list;
    };
    engine::DrawList first = drawn();
    EXPECT_EQ(Texts(first), (std::vector<std::string>{"Pay Failed"}));
    for (const auto& c : first.commands()) {
        EXPECT_EQ(c.sortingLayer, HostOverlayView::SortingLayer);
        if (c.kind == engine::DrawCommand::Kind::Text) {
            // The y axis points up, so the bottom of the screen is where y is small.
            EXPECT_LT(c.rect.y, engine::Screen::height() / 4);
        }
    }
    // The first toast has used up its time, and the second starts only now instead of having run
    // out behind it.
    world.RunFrames(host::ToastQueue::ShowFrames);
    EXPECT_EQ(Texts(drawn()), (std::vector<std::string>{"Ads Not Ready!"}));
    world.RunFrames(host::ToastQueue::ShowFrames);
    EXPECT_TRUE(Texts(drawn()).empty());
}

TEST_F(DesktopHostTest, RatingPromptAndSolutionSheetOpenAndCloseByTheirButtons) {
    Start();
    EXPECT_FALSE(api().ShowRatingIfNecessary());
    // The prompt depends on a number of recorded wins; before them the same call says no.
    for (int i = 0; i < host::RatingPrompt::WinsBeforePrompt; ++i) api().RecordGameWinForRating();
    EXPECT_TRUE(api().ShowRatingIfNecessary());
    EXPECT_FALSE(api().ShowRatingIfNecessary()) << "once a run";

    // Lists the texture keys of the drawn images, leaving out panels and texts.
    auto images = [this] {
        engine::DrawList list;
        platform->view().Draw(list);
        std::vector<std::string> keys;
        for (const auto& c : list.commands()) {
            if (c.kind == engine::DrawCommand::Kind::Image) keys.push_back(c.texture);
        }
        return keys;
    };
    std::string shot = (data.path() / "L007.png").string();
    api().ShowGameCenter(true, 7, true, shot, "/v.mp4", "80.5");
    ASSERT_TRUE(host().overlay().sheet.page());
    EXPECT_EQ(host().overlay().sheet.page()->screenshot, shot);
    EXPECT_TRUE(images().empty()) << "no such file yet: a plain panel";

    auto pixels = engine::Texture2D::Create(4, 4);
    // The sheet is already open, so the next draw has to notice the file and decode it.
    std::ofstream(shot, std::ios::binary) << engine::ImageCodec::EncodePNG(*pixels);
    std::vector<std::string> keys = images();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_NE(engine::Texture2D::FindLive(keys[0]), nullptr) << "drawn from the decoded file";

    const auto layout = HostOverlayView::LayoutFor(engine::Screen::width(), engine::Screen::height());
    // The rating prompt lies over the sheet, so one press may close only the prompt. The sheet
    // needs a second press of its own.
    EXPECT_TRUE(platform->view().Press(Middle(layout.rate)));
    EXPECT_FALSE(host().overlay().rating.visible());
    EXPECT_TRUE(host().overlay().sheet.page()) << "the prompt above took the press";
    EXPECT_TRUE(platform->view().Press(Middle(layout.sheetClose)));
    EXPECT_FALSE(host().overlay().sheet.page());
    EXPECT_FALSE(platform->view().Press(Middle(layout.sheetClose))) << "nothing open, the game gets the press";
}

// The game reaches the platform through this global pointer, so it must be null once the host is
// destroyed; otherwise it would point at a dead object.
TEST_F(DesktopHostTest, PlatformLeavesTheRegistryWithTheHost) {
    Start();
    EXPECT_NE(Reg::PlatformAPI, nullptr);
    platform.reset();
    EXPECT_EQ(Reg::PlatformAPI, nullptr);
}

}  // namespace
}  // namespace tamblin::testing
