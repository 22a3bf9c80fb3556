/*
 * Checks how level configuration JSON becomes chapters, level orders, star bands and star scales.
 * Most tests feed a small document through Catalogue() into the one shared LevelManager and then
 * query it, so each parse replaces what the previous one left. The resource tests instead point
 * the asset root at a temporary folder, reset the manager and let Instance() load the file itself.
 * The last test does the same with the shipped catalogue and checks the properties that the
 * lookups rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/levels/LevelManager.h"
#include "levels/ProgressFixture.h"

namespace tamblin {
namespace {

using nlohmann::json;

class LevelManagerTest : public ProgressFixture {
protected:
    // Returns the same object on each call. A second call in one test therefore changes what an
    // earlier reference sees, and chapter pointers taken before it should not be used afterwards.
    LevelManager& Catalogue(const json& root) {
        LevelManager& catalogue = LevelManager::Instance();
        catalogue.ParseConfig(root);
        return catalogue;
    }
};

TEST_F(LevelManagerTest, OrdersFollowTheChaptersAndMapToIds) {
    LevelManager& catalogue = Catalogue(json::parse(R"({"chapters": [{"levels": [5, 3]}, {"levels": [9]}]})"));
    struct Case { int order; int id; };
    for (Case c : {Case{1, 5}, Case{2, 3}, Case{3, 9}}) {
        EXPECT_EQ(catalogue.GetRealLevelId(c.order), c.id) << c.order;
        EXPECT_EQ(catalogue.GetOrderById(c.id), c.order) << c.id;
    }
    // Id 7 is in no chapter and falls back to order 1. That is also the true order of id 5, so a
    // result of 1 doesn't prove that an id is listed.
    EXPECT_EQ(catalogue.GetOrderById(7), 1);
}

TEST_F(LevelManagerTest, OrdersOutsideTheCatalogueGiveLevelOneAndOnlyTooHighOnesAreReported) {
    LevelManager& catalogue = Catalogue(ChapterCatalogue({10, 10}, {0, 30}));
    struct Case { int order; bool reported; };
    // Two chapters of 10 levels give orders 1 to 20, so 21 is the first one past the end.
    for (Case c : {Case{0, false}, Case{-4, false}, Case{21, true}}) {
        // HasEvent searches everything recorded so far, so the list is emptied to tie a report to
        // this case.
        platform->events.clear();
        EXPECT_EQ(catalogue.GetRealLevelId(c.order), 1) << c.order;
        EXPECT_EQ(platform->HasEvent("idEr", std::to_string(c.order), ""), c.reported) << c.order;
    }
}

TEST_F(LevelManagerTest, ChapterAndLevelOrdinals) {
    LevelManager& catalogue = Catalogue(ChapterCatalogue({10, 12}, {0, 30}));
    const ChapterInfo* second = catalogue.GetChapterByIndex(2);
    ASSERT_NE(second, nullptr);
    // Chapter 1 takes orders 1 to 10. The 12 levels of chapter 2 follow at 11 and end at 10 + 12 =
    // 22.
    EXPECT_EQ(second->StartLevelOrdinal, 11);
    EXPECT_EQ(second->LastLevelOrdinal, 22);
    struct Case { int level; bool found; int chapter; int ordinal; };
    for (Case c : {Case{1, true, 1, 1}, Case{10, true, 1, 10}, Case{11, true, 2, 1}, Case{22, true, 2, 12},
                   Case{23, false, 1, 1}, Case{0, false, 1, 1}}) {
        // Starting from -1 shows that a failed lookup still writes both outputs, setting them to
        // 1. Order 22 gives chapter 2 and ordinal 22 - 11 + 1 = 12.
        int chapter = -1, ordinal = -1;
        EXPECT_EQ(catalogue.TryGetChapterAndLevelOrdinal(c.level, chapter, ordinal), c.found) << c.level;
        EXPECT_EQ(chapter, c.chapter) << c.level;
        EXPECT_EQ(ordinal, c.ordinal) << c.level;
    }
    EXPECT_EQ(catalogue.GetChapterInfoByLevel(15), second);
    EXPECT_EQ(catalogue.GetChapterInfoByLevel(23), nullptr);
}

TEST_F(LevelManagerTest, ChapterLookupsByPositionAndId) {
    LevelManager& catalogue = Catalogue(ChapterCatalogue({10, 10, 10}, {0, 30, 60}));
    EXPECT_EQ(catalogue.MaxChapter(), 3);
    // The two lookups count differently: GetChapterByIndex takes 1 to 3 here,
    // GetChapterInfoByIndex takes 0 to 2. Both give null outside their range.
    EXPECT_EQ(catalogue.GetChapterByIndex(0), nullptr);
    EXPECT_EQ(catalogue.GetChapterByIndex(4), nullptr);
    EXPECT_EQ(catalogue.GetChapterInfoByIndex(-1), nullptr);
    EXPECT_EQ(catalogue.GetChapterInfoByIndex(3), nullptr);
    EXPECT_EQ(catalogue.GetChapterInfoByIndex(0), catalogue.GetChapterByIndex(1));
    ASSERT_NE(catalogue.GetChapterInfoByID(102), nullptr);
    EXPECT_EQ(catalogue.GetChapterInfoByID(102)->StartLevelOrdinal, 11);
    EXPECT_EQ(catalogue.GetChapterInfoByID(7), nullptr);
}

TEST_F(LevelManagerTest, StarBandsAndTheFirstLockedChapter) {
    LevelManager& catalogue = Catalogue(ChapterCatalogue({10, 10, 10}, {0, 30, 60}));
    struct Case { int stars; int band; int locked; };  // chapter ordinals, 0 for none
    // A band runs from a chapter's threshold up to just below the next one's, so 45 stars lie in
    // 30 to 59, which is chapter 2, with chapter 3 the first locked. The last chapter has no next
    // threshold to close its band, so 60 stars and more give null for both lookups. At -1 even
    // chapter 1 is locked.
    for (Case c : {Case{0, 1, 2}, Case{29, 1, 2}, Case{30, 2, 3}, Case{45, 2, 3}, Case{59, 2, 3}, Case{60, 0, 0},
                   Case{200, 0, 0}, Case{-1, 0, 1}}) {
        EXPECT_EQ(catalogue.GetChapterInfoByStars(c.stars), catalogue.GetChapterByIndex(c.band)) << c.stars;
        EXPECT_EQ(catalogue.GetFirstLockedChapterInfoByStars(c.stars), catalogue.GetChapterByIndex(c.locked)) << c.stars;
    }
    // A single chapter is also the last one, so even 0 stars find no band.
    Catalogue(ChapterCatalogue({10}, {0}));
    EXPECT_EQ(catalogue.GetChapterInfoByStars(0), nullptr);
}

TEST_F(LevelManagerTest, ChapterTypeIsReadIgnoringCase) {
    struct Case { const char* type; DifficulityType difficulity; };
    for (Case c : {Case{"HARD", DifficulityType::Hard}, Case{"easy", DifficulityType::Easy},
                   Case{"Normal", DifficulityType::Normal}, Case{"expert", DifficulityType::All},
                   Case{"", DifficulityType::All}}) {
        LevelManager& catalogue = Catalogue(json{{"chapters", {{{"type", c.type}, {"levels", {1}}}}}});
        EXPECT_EQ(catalogue.GetChapterByIndex(1)->Difficulity, c.difficulity) << c.type;
    }
    // A missing type acts like an unknown or empty one.
    LevelManager& catalogue = Catalogue(json::parse(R"({"chapters": [{"levels": [1]}]})"));
    EXPECT_EQ(catalogue.GetChapterByIndex(1)->Difficulity, DifficulityType::All);
}

TEST_F(LevelManagerTest, LaterLevelObjectWithTheSameIdWins) {
    LevelManager& catalogue = Catalogue(json::parse(R"({
        "levels": [{"id": 4, "star_config": [1, 2, 3]}, {"id": 4, "star_config": [120, 200, 350]}],
        "chapters": [{"levels": [4]}]})"));
    EXPECT_EQ(catalogue.GetLevelScaleValueForStars(4), (std::vector<int>{120, 200, 350}));
}

TEST_F(LevelManagerTest, EmptyChapterTakesNoLevelOrder) {
    LevelManager& catalogue = Catalogue(json::parse(R"({"chapters": [
        {"id": 1, "levels": [1, 2]}, {"id": 2, "levels": []}, {"id": 3}, {"id": 4, "levels": [3]}]})"));
    // An empty chapter starts at the next free order and ends one before it, here 3 and 2, so its
    // range holds nothing. Chapters 2, 3 and 4 all start at 3, but only chapter 4 owns that order,
    // and the lookup below must pass over the empty ones.
    const ChapterInfo* empty = catalogue.GetChapterByIndex(2);
    EXPECT_EQ(empty->NumLevels(), 0);
    EXPECT_EQ(empty->StartLevelOrdinal, 3);
    EXPECT_EQ(empty->LastLevelOrdinal, 2);
    EXPECT_EQ(catalogue.GetChapterByIndex(3)->StartLevelOrdinal, 3);
    EXPECT_EQ(catalogue.GetChapterByIndex(4)->StartLevelOrdinal, 3);
    int chapter = 0, ordinal = 0;
    EXPECT_TRUE(catalogue.TryGetChapterAndLevelOrdinal(3, chapter, ordinal));
    EXPECT_EQ(chapter, 4);
}

TEST_F(LevelManagerTest, IntsAreReadThroughTheirText) {
    LevelManager& catalogue = Catalogue(json::parse(R"({
        "levels": [{"id": "8", "star_config": [99.9, "150", "many", true, -2.5]}],
        "chapters": [{"id": 1.7, "unlock_next_condition": "12", "levels": ["8", 2.9, null]}]})"));
    // Fractions are cut toward zero, so 99.9 gives 99 and -2.5 gives -2. Text that is no number
    // gives 0, and so do true and null.
    EXPECT_EQ(catalogue.GetLevelScaleValueForStars(8), (std::vector<int>{99, 150, 0, 0, -2}));
    const ChapterInfo* chapter = catalogue.GetChapterByIndex(1);
    EXPECT_EQ(chapter->ID, 1);
    EXPECT_EQ(chapter->LowestStarOfOpening, 12);
    EXPECT_EQ(chapter->Levels, (std::vector<int>{8, 2, 0}));
}

TEST_F(LevelManagerTest, StarScaleOfAStarCount) {
    LevelInfo info(json::parse(R"({"id": 1, "star_config": [120, 200, 350]})"));
    LevelInfo none(json::parse(R"({"id": 2})"));
    struct Case { int stars; int scale; int defaultScale; };
    // The scales are listed from three stars down to one: 3 takes the first entry, 1 the last.
    // Counts above 3 use the first entry and counts below 1 the last.
    for (Case c : {Case{3, 120, 300}, Case{2, 200, 400}, Case{1, 350, 800}, Case{0, 350, 800}, Case{-1, 350, 800},
                   Case{5, 120, 300}}) {
        EXPECT_EQ(info.GetStarScale(c.stars), c.scale) << c.stars;
        EXPECT_EQ(none.GetStarScale(c.stars), c.defaultScale) << c.stars;
    }
    // The defaults of 300, 400 and 800 don't count as configured scales.
    EXPECT_EQ(none.NumStarScales(), 0);
}

TEST_F(LevelManagerTest, UnknownLevelGetsTheDefaultScalesWithAWarning) {
    LevelManager& catalogue = Catalogue(json::parse(R"({"levels": [{"id": 1, "star_config": [10, 20, 30]}],
                                                        "chapters": [{"levels": [1, 2]}]})"));
    engine::LogCapture log;
    // Level 2 is listed in a chapter but has no level object, so the defaults apply.
    EXPECT_EQ(catalogue.GetLevelScaleValueForStars(2), (std::vector<int>{300, 400, 800}));
    EXPECT_TRUE(log.Contains("Pic Level2 is default starScaleValues"));
    EXPECT_EQ(catalogue.GetLevelScaleValueForStars(1), (std::vector<int>{10, 20, 30}));
    // Comparing addresses shows that a known level's scales come back as a reference into the
    // catalogue, not as a copy.
    EXPECT_EQ(&catalogue.GetLevelScaleValueForStars(1), &catalogue.GetLevelInfoByID(1)->StarScales);
    EXPECT_TRUE(log.Contains("Pic Level1 is OK"));
}

TEST_F(LevelManagerTest, AFailedParseKeepsTheCatalogue) {
    LevelManager& catalogue = Catalogue(ChapterCatalogue({10, 10}, {0, 30}));
    engine::LogCapture log;
    // The root must be an object. After this array is refused, order 20 still maps to id 20
    // instead of the fallback 1.
    catalogue.ParseConfig(json::array({1, 2}));
    EXPECT_EQ(catalogue.MaxChapter(), 2);
    EXPECT_EQ(catalogue.GetRealLevelId(20), 20);
    EXPECT_TRUE(platform->HasLog("Parse Level Config failed"));
    EXPECT_TRUE(log.Contains("Parse Level Config failed!"));
}

class CatalogueResourceTest : public ProgressFixture {
protected:
    void SetUp() override {
        // The base has to run first, because it wipes and recreates dataDir.
        ProgressFixture::SetUp();
        std::filesystem::create_directories(dataDir / "assets" / "Config");
        engine::Resources::SetRoot(dataDir / "assets");
    }
    void TearDown() override {
        engine::Resources::SetRoot({});
        ProgressFixture::TearDown();
    }
    void WriteCatalogue(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Instance() reads it.
        std::ofstream(dataDir / "assets" / "Config" / "all_levels.json") << text;
    }
};

TEST_F(CatalogueResourceTest, UnreadableTextLeavesTheCatalogueEmpty) {
    for (std::string text : {std::string("{not json"), std::string(65, '[') + std::string(65, ']'), std::string()}) {
        // Without the reset Instance() would keep the catalogue it already holds and not load
        // again.
        LevelManager::ResetForTests();
        platform->logs.clear();
        if (!text.empty()) WriteCatalogue(text);
        LevelManager& catalogue = LevelManager::Instance();
        EXPECT_EQ(catalogue.MaxChapter(), 0) << text;
        EXPECT_EQ(catalogue.GetRealLevelId(3), 1) << text;
        EXPECT_EQ(catalogue.GetOrderById(3), 1) << text;
        EXPECT_EQ(catalogue.GetChapterInfoByLevel(1), nullptr) << text;
        EXPECT_TRUE(platform->HasLog("ParseConfig from vantor Failed")) << text;
    }
}

TEST_F(CatalogueResourceTest, NestingUpToTheLimitIsRead) {
    // The root object adds one level to these 63 arrays, making 64, which is still accepted. The
    // 65 nested arrays in the test above are refused.
    std::string deep = std::string(63, '[') + std::string(63, ']');
    WriteCatalogue(R"({"chapters": [{"levels": [4]}], "extra": )" + deep + "}");
    // An unread file would give the fallback 1, so 4 proves that the text was used.
    EXPECT_EQ(LevelManager::Instance().GetRealLevelId(1), 4);
    EXPECT_FALSE(platform->HasLog("ParseConfig from vantor Failed"));
}

TEST_F(LevelManagerTest, ShippedCatalogueHoldsTheLevelsThePlayNeeds) {
    // This fixture leaves the asset root alone, so the next Instance() loads the shipped file.
    LevelManager::ResetForTests();
    LevelManager& catalogue = LevelManager::Instance();
    ASSERT_EQ(catalogue.MaxChapter(), 17);
    EXPECT_EQ(catalogue.GetChapterByIndex(1)->LowestStarOfOpening, 0);
    std::set<int> ids;
    int levels = 0;
    for (int i = 1; i <= catalogue.MaxChapter(); ++i) {
        const ChapterInfo* chapter = catalogue.GetChapterByIndex(i);
        if (i > 1) {
            // Thresholds must rise strictly, or a star band would be empty or overlap its
            // neighbour.
            EXPECT_GT(chapter->LowestStarOfOpening, catalogue.GetChapterByIndex(i - 1)->LowestStarOfOpening) << i;
        }
        for (int id : chapter->Levels) {
            // An id listed twice would have two orders, while GetOrderById can give only one.
            EXPECT_TRUE(ids.insert(id).second) << "level id " << id << " listed twice";
            std::vector<int> scales = catalogue.GetLevelScaleValueForStars(id);
            ASSERT_EQ(scales.size(), 3u) << id;
            EXPECT_TRUE(std::is_sorted(scales.begin(), scales.end())) << id;
            // The default scales are also three sorted values, so the checks above would pass for
            // a level without its own object. This one catches it.
            EXPECT_NE(catalogue.GetLevelInfoByID(id), nullptr) << id;
        }
        EXPECT_EQ(chapter->NumLevels(), 10) << i;
        levels += chapter->NumLevels();
    }
    EXPECT_EQ(levels, 170);
    EXPECT_EQ(ids.size(), 170u);
    EXPECT_FALSE(platform->HasLog("ParseConfig from vantor Failed"));
}

}  // namespace
}  // namespace tamblin
