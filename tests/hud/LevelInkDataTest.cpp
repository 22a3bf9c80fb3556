/*
 * These tests feed LevelInkData a history of unfinished and failed attempts and compare the text
 * its log gives for one level. The rows share the single instance, so each history has to start
 * from a cleared log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/gameplay/LevelInkData.h"

namespace tamblin {
namespace {

TEST(LevelInkDataTest, TheWastedInkLogCountsUnfinishedAttemptsAtTheLoggedLevel) {
    struct Row {
        const char* what;
        std::function<void(LevelInkData&)> history;
        int asked;
        // Wasted ink, then the number of the coming attempt: 120 and 80 over two abandoned
        // attempts give 200, and two attempts plus one give 3. A level without a log gives "0@1".
        const char* log;
    };
    const Row rows[] = {
        {"nothing logged", [](LevelInkData&) {}, 3, "0@1"},
        {"two abandoned attempts", [](LevelInkData& d) { d.RecordUnfinishedLevel(3, 120); d.RecordUnfinishedLevel(3, 80); }, 3, "200@3"},
        {"asked about another level", [](LevelInkData& d) { d.RecordUnfinishedLevel(3, 120); }, 4, "0@1"},
        {"another level starts a new log", [](LevelInkData& d) { d.RecordUnfinishedLevel(3, 120); d.RecordUnfinishedLevel(4, 50); }, 4, "50@2"},
        {"a failure at the logged level keeps it", [](LevelInkData& d) { d.RecordUnfinishedLevel(3, 120); d.RecordFailLevel(3); }, 3, "120@2"},
        {"a failure elsewhere empties it", [](LevelInkData& d) { d.RecordUnfinishedLevel(3, 120); d.RecordFailLevel(5); d.RecordUnfinishedLevel(5, 30); }, 5, "30@2"},
        {"a failure then an abandoned attempt", [](LevelInkData& d) { d.RecordFailLevel(6); d.RecordUnfinishedLevel(6, 90); }, 6, "90@2"},
        {"cleared after a win", [](LevelInkData& d) { d.RecordUnfinishedLevel(3, 120); d.Clear(); }, 3, "0@1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LevelInkData& data = LevelInkData::Instance();
        data.Clear();
        row.history(data);
        EXPECT_EQ(data.GetWastedInkLog(row.asked), row.log);
    }
    // The instance outlives this test, so the last row's history is removed for whatever runs
    // next.
    LevelInkData::Instance().Clear();
}

}  // namespace
}  // namespace tamblin
