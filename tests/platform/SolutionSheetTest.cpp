/*
 * Checks which picture and strokes a solution sheet shows when a level page is opened, and how the
 * level number is read from a level name. The first test loads a real solution from the resources
 * and compares what the sheet exposes through page() with it, reopening one sheet three times so
 * that strokes left from an earlier page would show up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Resources.h"
#include "game/levels/Solution.h"
#include "host/SolutionSheet.h"

namespace tamblin::host {
namespace {

TEST(SolutionSheetTest, AHintShowsTheLevelsReferenceSolutionWhenItHasOne) {
    std::string error;
    auto solution = Solution::Load(*engine::Resources::Find("Solutions/Level2"), error);
    ASSERT_TRUE(solution) << error;

    auto page = [](const std::string& name, const std::string& screenshot = "") {
        SolutionSheet::Page p;
        p.levelName = name;
        p.screenshot = screenshot;
        return p;
    };
    SolutionSheet sheet;
    // "L002_002" gives id 2, which leads to Solutions/Level2 and Screenshots/2; the digits before
    // the bar play no part.
    sheet.Open(page("L002_002"));
    ASSERT_EQ(sheet.page()->strokes.size(), solution->strokes.size());
    EXPECT_EQ(sheet.page()->strokes.front(), solution->strokes.front().points);
    EXPECT_EQ(sheet.page()->picture, engine::Resources::Find("Screenshots/2")->string()) << "drawn over the level";

    sheet.Open(page("L002_002", "/shots/L002.png"));
    EXPECT_TRUE(sheet.page()->strokes.empty()) << "the player's own attempt is shown instead";
    EXPECT_TRUE(sheet.page()->picture.empty());
    sheet.Open(page("L090_977"));
    EXPECT_TRUE(sheet.page()->strokes.empty()) << "no solution for that level";
}

TEST(SolutionSheetTest, TheLevelIdIsTheNumberAfterTheBar) {
    // An id of 0 stands for no usable number: no bar, nothing after the bar, or digits followed by
    // something else, as in "3x".
    const std::pair<const char*, int> cases[] = {{"L007_031", 31}, {"L001_001", 1}, {"L007", 0}, {"L007_", 0}, {"L007_3x", 0}};
    for (const auto& [name, id] : cases) EXPECT_EQ(SolutionSheet::LevelIdOf(name), id) << name;
}

}  // namespace
}  // namespace tamblin::host
