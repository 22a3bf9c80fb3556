/*
 * Checks how the remote configuration text becomes the economy's settings, including text that is
 * broken, incomplete or of the wrong types. A test puts a document into the platform's configText
 * and calls the getters, which fetch it again on each read, so no restart is needed between
 * documents. ReadAll gathers the settings into one Reading, and ExpectReading compares it with
 * kDefaults or an edited copy. The main distinction is between a trigger that is absent, which
 * gives defaults, and one that is present but lacks members, which gives zeros.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/economy/ConfigController.h"
#include "levels/ProgressFixture.h"

namespace tamblin {
namespace {

// ReadAll and kDefaults fill this by position, so the field order must match both. Neighbouring
// ints that change places would still compile and compare the wrong settings.
struct Reading {
    int guideLevel, initCoins, startLevel;
    std::array<int, 3> starCoins;
    int normalMultiple, chapterMultiple, chapterLevel;
    std::vector<int> normalAdLevels;
    int removeAdInterval, doubleText, continueInterval, continueBegin, hintType, hintDelay;
};

Reading ReadAll() {
    return {ConfigController::GetChallengeGuideStartLevel(), ConfigController::GetInitCoinCount(),
            ConfigController::GetWinPageRewardedStartLevel(), ConfigController::GetWinPageCoinCount(),
            ConfigController::GetWinPageNormalMultiple(), ConfigController::GetWinPageChapterMultiple(),
            ConfigController::GetWinPageChapterLevel(), ConfigController::GetWinPageNormalAdLevels(),
            ConfigController::GetWinPageRemoveAdInterval(), ConfigController::GetWinpageTextTest(),
            ConfigController::GetContinuePageShowInterval(), ConfigController::GetContinuePageBeginLevel(),
            ConfigController::GetHintConsumeType(), ConfigController::GetHintDelayTime()};
}

// Comparing field by field makes a failure name the setting, and the streamed document tells which
// input caused it.
void ExpectReading(const Reading& actual, const Reading& expected, const std::string& document) {
    EXPECT_EQ(actual.guideLevel, expected.guideLevel) << document;
    EXPECT_EQ(actual.initCoins, expected.initCoins) << document;
    EXPECT_EQ(actual.startLevel, expected.startLevel) << document;
    EXPECT_EQ(actual.starCoins, expected.starCoins) << document;
    EXPECT_EQ(actual.normalMultiple, expected.normalMultiple) << document;
    EXPECT_EQ(actual.chapterMultiple, expected.chapterMultiple) << document;
    EXPECT_EQ(actual.chapterLevel, expected.chapterLevel) << document;
    EXPECT_EQ(actual.normalAdLevels, expected.normalAdLevels) << document;
    EXPECT_EQ(actual.removeAdInterval, expected.removeAdInterval) << document;
    EXPECT_EQ(actual.doubleText, expected.doubleText) << document;
    EXPECT_EQ(actual.continueInterval, expected.continueInterval) << document;
    EXPECT_EQ(actual.continueBegin, expected.continueBegin) << document;
    EXPECT_EQ(actual.hintType, expected.hintType) << document;
    EXPECT_EQ(actual.hintDelay, expected.hintDelay) << document;
}

const Reading kDefaults{30, 300, 10, {4, 6, 10}, 5, 5, 5, {2, 7}, 8, 2, 2, 10, 2, 5};

class ConfigControllerTest : public ProgressFixture {};

TEST_F(ConfigControllerTest, DocumentsThatGiveEveryDefault) {
    // This is well-formed JSON with a start_level of 3, but its 70 nested arrays make the whole
    // document count as unusable: the start level is expected to read 10, the default, not 3.
    const std::string deep = R"({"winpage": {"start_level": 3, "x": )" + std::string(70, '[') + std::string(70, ']') + "}}";
    // A null trigger counts as absent, just like one that the document does not mention.
    for (const std::string& document : {std::string(), std::string("not json"), std::string("{}"), std::string("[3]"),
                                        std::string(R"({"winpage": null, "hint": null})"), deep}) {
        platform->configText = document;
        ExpectReading(ReadAll(), kDefaults, document);
    }
}

TEST_F(ConfigControllerTest, APresentTriggerReadsMissingMembersAsZero) {
    // Only the winpage settings change here. The challenge, coin, hint and continue_page triggers
    // are absent from the document, so their settings keep the defaults, such as 300 start coins.
    Reading expected = kDefaults;
    expected.startLevel = 3;
    expected.starCoins = {0, 0, 0};
    expected.normalMultiple = expected.chapterMultiple = expected.chapterLevel = 0;
    expected.normalAdLevels = {};
    expected.removeAdInterval = expected.doubleText = 0;
    platform->configText = R"({"winpage": {"start_level": 3}})";
    ExpectReading(ReadAll(), expected, platform->configText);

    // A trigger that is no object has no members.
    expected.startLevel = 0;
    platform->configText = R"({"winpage": 12})";
    ExpectReading(ReadAll(), expected, platform->configText);
}

TEST_F(ConfigControllerTest, MembersAreConvertedAsNumbers) {
    // Numeric strings are parsed, and fractions are cut toward zero: 99.9 gives 99 and -2.7 gives
    // -2. Text that is no number and the boolean true both give 0, while 1e12 stops at the largest
    // int. In the level list "x" becomes a 0 entry and is not skipped, so the list keeps its
    // length.
    platform->configText = R"({
        "challenge": {"guide_level": "12"}, "coin": {"init": 99.9}, "hint": {"type": "one", "delay": -2.7},
        "continue_page": {"interval": true, "beginLevel": 1e12},
        "winpage": {"star_1": 1, "star_2": "2", "star_3": 3.5, "normal_ad_level": [1, "4", 6.6, "x"]}})";
    EXPECT_EQ(ConfigController::GetChallengeGuideStartLevel(), 12);
    EXPECT_EQ(ConfigController::GetInitCoinCount(), 99);
    EXPECT_EQ(ConfigController::GetHintConsumeType(), 0);
    EXPECT_EQ(ConfigController::GetHintDelayTime(), -2);
    EXPECT_EQ(ConfigController::GetContinuePageShowInterval(), 0);
    EXPECT_EQ(ConfigController::GetContinuePageBeginLevel(), 2147483647);
    EXPECT_EQ(ConfigController::GetWinPageCoinCount(), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(ConfigController::GetWinPageNormalAdLevels(), (std::vector<int>{1, 4, 6, 0}));
}

TEST_F(ConfigControllerTest, EveryReadFetchesTheDocumentAgain) {
    platform->configText = R"({"hint": {"delay": 7}})";
    EXPECT_EQ(ConfigController::GetHintDelayTime(), 7);
    platform->configText = R"({"hint": {"delay": 9}})";
    EXPECT_EQ(ConfigController::GetHintDelayTime(), 9);
    // Counted before the trigger lookups below, so the 2 stands for the two getter calls alone.
    EXPECT_EQ(platform->configReads, 2);
    EXPECT_EQ(ConfigController::GetTrigger("hint"), nlohmann::json::parse(R"({"delay": 9})"));
    // An absent trigger is nullopt, which lets a caller tell it from one that is present but
    // empty.
    EXPECT_EQ(ConfigController::GetServerTrigger("coin"), std::nullopt);
}

TEST_F(ConfigControllerTest, NoPlatformBridgeMeansNoDocument) {
    // With no bridge to ask, the getters must fall back to the defaults and not dereference the
    // empty pointer.
    Reg::PlatformAPI.reset();
    ExpectReading(ReadAll(), kDefaults, "no bridge");
}

}  // namespace
}  // namespace tamblin
