/*
 * Checks the two platform implementations against one shared table of operations. Each row knows
 * how to make its call, which class, method and arguments must come out on the bridge, and what is
 * answered without that class or off the device. AndroidAPI talks to a RecordingBridge, which
 * notes the classes opened and the calls made and returns canned values; DefaultAPI is judged by
 * its answers and log lines. Initialize has to run before the operations, since it opens the class
 * handles they go through. Tests after the table cover behaviour that depends on earlier calls or
 * on how values are converted.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "PlatformTable.h"
#include "RecordingBridge.h"
#include "support/TempDataDir.h"
#include "engine/log/Log.h"
#include "game/shell/AndroidAPI.h"
#include "game/shell/DefaultAPI.h"
#include "game/shell/LevelName.h"

namespace tamblin::testing {
namespace {

// Listed in the order in which Initialize opens them; InitializeStopsAtTheFirstClassItCannotOpen
// relies on that order.
const std::string Classes[] = {AndroidAPI::ActivityClassName, AndroidAPI::UtilityClassName,
                               AndroidAPI::AnalyticsClassName, AndroidAPI::AdBridgeClassName,
                               AndroidAPI::LevelBridgeClassName};

// Hands over functions, not values, for the level and the coins, so they are read when they are
// asked for.
PlatformGameInfo Game() { return {[] { return CurrentLevel; }, [] { return Coins; }, LevelIdOf}; }

// Indexed by the variant's active alternative, so the names must stay in the order of Answer's
// types.
std::string KindOf(const Answer& a) {
    const char* kinds[] = {"void", "bool", "int", "string"};
    return kinds[a.index()];
}

// What the operation must answer when the phone side answered with the bridge's canned value.
Answer Through(const RecordingBridge& bridge, const Answer& without) {
    // The fixed answer is used only for its type, which tells which of the canned values applies.
    switch (without.index()) {
        case 1: return bridge.boolAnswer;
        case 2: return bridge.intAnswer;
        case 3: return bridge.stringAnswer;
        default: return std::monostate{};
    }
}

class PlatformTableTest : public ::testing::Test {
protected:
    PlatformTableTest() {
        // The file has to be there for the rows that are given the path of an existing file.
        std::ofstream(existing) << "x";
        rows = PlatformRows(existing.string(), data.path().string());
    }
    TempDataDir data;
    // Built from data, so it must be declared after it: members are initialised in order of
    // declaration.
    std::filesystem::path existing = data.path() / "exists.txt";
    std::vector<PlatformRow> rows;
};

TEST_F(PlatformTableTest, EachOperationCallsItsClassMethodWithItsArguments) {
    // Run with both canned booleans, so that an operation with a hard-wired result fails one of
    // the rounds.
    for (bool answer : {true, false}) {
        for (const PlatformRow& row : rows) {
            SCOPED_TRACE(row.op);
            RecordingBridge bridge;
            bridge.boolAnswer = answer;
            AndroidAPI api(bridge, Game());
            api.Initialize();
            Answer got = row.call(api);
            // An empty class name marks an operation that is answered without the bridge.
            if (row.className.empty()) {
                EXPECT_TRUE(bridge.calls.empty());
                EXPECT_EQ(got, row.without);
                continue;
            }
            // Compared with a list of exactly one call, so a second or stray call fails as well.
            EXPECT_EQ(bridge.calls, (std::vector<BridgeCall>{{row.className, row.method, row.args, KindOf(row.without)}}));
            EXPECT_EQ(got, Through(bridge, row.without));
        }
    }
}

TEST_F(PlatformTableTest, WithoutTheClassesNothingIsCalledAndTheFixedValuesAnswer) {
    for (const PlatformRow& row : rows) {
        SCOPED_TRACE(row.op);
        RecordingBridge bridge;
        for (const std::string& c : Classes) bridge.unreachable.insert(c);
        AndroidAPI api(bridge, Game());
        api.Initialize();
        EXPECT_EQ(row.call(api), row.without);
        EXPECT_TRUE(bridge.calls.empty());
    }
    // DefaultAPI, in the next test, does create these directories.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "StreamingAssets")) << "paths are only named, not created";
}

TEST_F(PlatformTableTest, DefaultApiAnswersAndLogsAsTheOffDeviceColumnSays) {
    for (const PlatformRow& row : rows) {
        SCOPED_TRACE(row.op);
        DefaultAPI api;
        api.Initialize();
        // Starts after Initialize, so only the lines of the operation itself are compared.
        engine::LogCapture log;
        EXPECT_EQ(row.call(api), row.offDevice);
        EXPECT_EQ(log.Lines(), row.offDeviceLog);
    }
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "StreamingAssets" / "ScreenShotImage"));
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "StreamingAssets" / "Video"));
}

// Initialize keeps the handles opened before the first failure; later classes stay missing.
TEST_F(PlatformTableTest, InitializeStopsAtTheFirstClassItCannotOpen) {
    // A class can fail to open in two ways, by a refusal or by an exception, and both must end the
    // same way without leaving Initialize.
    for (bool throws : {false, true}) {
        for (std::size_t failing = 0; failing < 5; ++failing) {
            SCOPED_TRACE(Classes[failing] + (throws ? " throws" : " refuses"));
            RecordingBridge bridge;
            bridge.unreachable.insert(Classes[failing]);
            bridge.throwWhenUnreachable = throws;
            AndroidAPI api(bridge, Game());
            EXPECT_NO_THROW(api.Initialize());
            // The range holds the classes before the failing one: for failing = 2 it is the first
            // two, and for 0 it is empty.
            EXPECT_EQ(bridge.opened, std::vector<std::string>(Classes, Classes + failing));

            for (const PlatformRow& row : rows) {
                if (row.className.empty()) continue;
                SCOPED_TRACE(row.op);
                bridge.calls.clear();
                Answer got = row.call(api);
                // A row is judged by whether its own class was opened, so operations on the
                // earlier classes must go on working.
                bool reachable = std::find(bridge.opened.begin(), bridge.opened.end(), row.className) !=
                                 bridge.opened.end();
                EXPECT_EQ(bridge.calls.size(), reachable ? 1u : 0u);
                if (!reachable) {
                    EXPECT_EQ(got, row.without);
                }
            }
        }
    }
}

// The first call counts whatever its argument is, and the memory of it belongs to the object: the
// second AndroidAPI can report again.
TEST(AndroidAPITest, RecordWinActsOnlyOnItsFirstCall) {
    RecordingBridge bridge;
    AndroidAPI api(bridge);
    api.Initialize();
    api.RecordWin(false);
    api.RecordWin(true);
    EXPECT_TRUE(bridge.calls.empty()) << "a first call with false uses up the one report";

    AndroidAPI second(bridge);
    second.Initialize();
    second.RecordWin(true);
    second.RecordWin(true);
    EXPECT_EQ(bridge.calls.size(), 1u);

    DefaultAPI off;
    engine::LogCapture log;
    off.RecordWin(false);
    off.RecordWin(true);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AndroidAPITest, ConfigurationRequestCarriesTheForceFlagLast) {
    RecordingBridge bridge;
    // An empty optional plays the part of a null coming from the phone side.
    bridge.stringAnswer.reset();
    AndroidAPI api(bridge, Game());
    api.Initialize();
    EXPECT_EQ(api.GetConfigString(true), std::nullopt) << "the phone side's null stays nothing";
    ASSERT_EQ(bridge.calls.size(), 1u);
    const BridgeArgs& args = bridge.calls[0].args;
    ASSERT_EQ(args.size(), 11u);
    EXPECT_EQ(args.front(), BridgeArg("0"));
    // The flag was passed as true and crosses as the text "1".
    EXPECT_EQ(args.back(), BridgeArg("1"));
    EXPECT_EQ(api.GetVersionName(), "") << "other texts read a null as empty";
}

// How a boolean crosses depends on the method: the first two calls send "0" or "1" as text, the
// notification setting sends the integer 0. Level 7 also crosses as its name, L007_031, in which
// the table's id for it is 31.
TEST(AndroidAPITest, BooleansCrossAsStringsOrInts) {
    RecordingBridge bridge;
    AndroidAPI api(bridge, Game());
    api.Initialize();
    api.ShowGameCenter(false, 7, false, "", "", "0");
    api.UploadVideo("v.mp4", 7, true, "1", "3");
    api.SetIsNotificationOn(false);
    ASSERT_EQ(bridge.calls.size(), 3u);
    EXPECT_EQ(bridge.calls[0].args, (BridgeArgs{"0", "L007_031", "7", "0", "", "", "0"}));
    EXPECT_EQ(bridge.calls[1].args, (BridgeArgs{"v.mp4", "L007_031", "1", "1", "3"}));
    EXPECT_EQ(bridge.calls[2].args, (BridgeArgs{0}));
}

// Callers append a file extension to the name, so the fallback has to be usable as a file name.
TEST(AndroidAPITest, MissingActivityNamesTheAppTamblin) {
    RecordingBridge bridge;
    bridge.unreachable.insert(AndroidAPI::ActivityClassName);
    AndroidAPI api(bridge);
    api.Initialize();
    EXPECT_EQ(api.GetAppName() + ".mp4", "tamblin.mp4");
}

// Three digits are a minimum, so 1234 stays whole. The minus sign is not counted among them: -5
// becomes -005, where printf's %03d would give -05.
TEST(LevelNameTest, PadsOrderAndIdToThreeDigits) {
    struct Case {
        int order, id;
        const char* name;
    };
    for (const Case& c : {Case{5, 12, "L005_012"}, Case{7, 31, "L007_031"}, Case{1234, 5, "L1234_005"},
                          Case{170, 170, "L170_170"}, Case{0, -5, "L000_-005"}}) {
        EXPECT_EQ(FormatLevelName(c.order, c.id), c.name);
    }
}

}  // namespace
}  // namespace tamblin::testing
