// The level result file: its stored form against files of the platform's own binary formatter,
// and CacheUtil's handling of missing, damaged and replaced files.

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <sstream>

#include "Support.h"
#include "engine/log/Log.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/core/CacheUtil.h"
#include "game/levels/GameLevelRecordDataFormat.h"

namespace {

using namespace persistence_test;
using tamblin::CacheUtil;
using tamblin::GameLevelRecordDataFormat;
using tamblin::GameLevelRecordItem;

// Checks that level records survive the trip between memory and the stored binary form, and that
// the cache layer reports damage instead of returning wrong data. Expected records are built by
// hand or from a seeded generator, turned into an object graph, written to bytes, then read and
// parsed back. Comparisons that may involve NaN go through a text form that shows floats as their
// bits. The same text is what the Mono helper program takes in and prints, so both sides can be
// compared as strings. The cache tests work on a real file in a temporary data directory and watch
// the captured log.
constexpr const char* kFileName = "lvlRrd.dat";

// Takes the bit pattern as it is, so values that no plain literal gives can be listed: Bits(1) is
// the smallest denormal, Bits(0x7F800000) is infinity and Bits(-8388608), which is 0xFF800000, is
// negative infinity.
float Bits(int32_t bits) { return std::bit_cast<float>(bits); }

GameLevelRecordDataFormat Records(int32_t version, std::vector<GameLevelRecordItem> items) {
    GameLevelRecordDataFormat r;
    r.version = version;
    r.recordItems = std::move(items);
    return r;
}

// Items compared bit for bit, so NaN and negative zero count.
std::string Describe(const GameLevelRecordDataFormat& r) {
    // One line per item, with floats as signed integers: {12, 3, 2, 17.5f, 8.25f} becomes "12 3 2
    // 1099694080 1090781184". The Mono program reads and prints this exact layout, so a change
    // here has to be made there too.
    std::ostringstream s;
    s << "version " << r.version << "\n";
    // An absent list and an empty one both give no item lines; this marker is what tells them
    // apart.
    if (!r.recordItems) s << "null-list\n";
    for (const auto& i : r.recordItems.value_or(std::vector<GameLevelRecordItem>{})) {
        s << i.levelID << " " << i.stars << " " << i.lineCount << " " << std::bit_cast<int32_t>(i.lineLength) << " "
          << std::bit_cast<int32_t>(i.costTime) << "\n";
    }
    return s.str();
}

// Gives nullopt both when the bytes do not form a graph and when the graph's root is not a record
// list. The expectation here does not stop the test, so callers must assert the result before they
// dereference it.
std::optional<GameLevelRecordDataFormat> Parse(const std::string& bytes) {
    auto read = engine::NrbfReader::Read(bytes, GameLevelRecordDataFormat::StoredLayouts());
    EXPECT_TRUE(read.graph) << read.error;
    return read.graph ? GameLevelRecordDataFormat::FromGraph(*read.graph) : std::nullopt;
}

// The files in tests/data/persistence were written by the platform's formatter from these values.
struct FixtureCase {
    const char* file;
    GameLevelRecordDataFormat records;
};
std::vector<FixtureCase> Fixtures() {
    GameLevelRecordDataFormat noList;
    noList.version = 7;
    return {
        {"two_items.dat", Records(1, {{12, 3, 2, 17.5f, 8.25f}, {5, 1, 7, 1.0f, 0.0f}})},
        {"nine_items.dat",
         Records(3, {{1, 3, 1, -0.0f, Bits(1)},
                     {2, 2, 4, Bits(0x7F7FFFFF), Bits(0x7F800000)},
                     {3, 1, 9, Bits(0x7FC00000), Bits(-8388608)},
                     {4, 0, 0, 0.1f, 10.0f},
                     {7, 3, 2, 17.5f, 8.25f},
                     {8, 3, 1, 100.0f, 0.2f},
                     {9, 2, 3, 0.0f, 0.0f},
                     {10, 1, 5, 5.0f, 3.0f},
                     {11, 3, 2, 2.0f, 4.0f}})},
        {"no_list.dat", noList},
    };
}

// The bytes are written from the expected values, not from what was just read, so a mistake in the
// reader cannot cancel out the same mistake in the writer.
TEST(LevelRecordFile, FormatterFixturesReadBackAndAreWrittenByteForByte) {
    for (const auto& c : Fixtures()) {
        std::string bytes = ReadBytes(Fixture(c.file));
        auto read = Parse(bytes);
        ASSERT_TRUE(read) << c.file;
        EXPECT_EQ(Describe(*read), Describe(c.records)) << c.file;
        EXPECT_EQ(engine::NrbfWriter::Write(c.records.ToGraph()), bytes) << c.file;
    }
}

TEST(LevelRecordFile, RootOfAnotherClassIsNotARecordList) {
    // The graph is well formed and uses a known layout, so the reader accepts it. Only the
    // conversion can notice that the root is a single item with five members rather than a list.
    engine::NrbfGraph graph;
    graph.root = 1;
    graph.objects.emplace(1, engine::NrbfClassObject{&GameLevelRecordDataFormat::StoredLayouts()[2],
                                                     {int32_t{1}, int32_t{3}, int32_t{1}, 1.0f, 1.0f}});
    auto read = engine::NrbfReader::Read(engine::NrbfWriter::Write(graph), GameLevelRecordDataFormat::StoredLayouts());
    ASSERT_TRUE(read.graph) << read.error;
    EXPECT_FALSE(GameLevelRecordDataFormat::FromGraph(*read.graph));
}

TEST(LevelRecordFile, ItemsAreReplacedInPlaceAndRemovedByLevelId) {
    GameLevelRecordDataFormat r;
    // Starts from a null list: lookup has to cope with it and the first AddItem has to create it.
    r.recordItems.reset();
    EXPECT_EQ(r.GetItemByID(4), nullptr);
    r.AddItem({4, 1, 1, 1.0f, 1.0f});
    r.AddItem({9, 2, 2, 2.0f, 2.0f});
    // Level 4 is already there, so this overwrites index 0 and the size stays 2 after three calls.
    r.AddItem({4, 3, 5, 3.0f, 3.0f});
    ASSERT_EQ(r.recordItems->size(), 2u);
    EXPECT_EQ((*r.recordItems)[0], (GameLevelRecordItem{4, 3, 5, 3.0f, 3.0f}));
    r.RemoveItem(4);
    // Removing an id that is not in the list changes nothing.
    r.RemoveItem(77);
    ASSERT_EQ(r.recordItems->size(), 1u);
    EXPECT_EQ(r.GetItemByID(9)->stars, 2);
}

// Round trips through the platform's own formatter (Mono), compiled from tests/persistence/dotnet.
class DotNetInterop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // When either tool is absent dir_ stays null, and SetUp uses that to skip each test.
        if (!std::filesystem::exists(TAMBLIN_MCS) || !std::filesystem::exists(TAMBLIN_MONO)) return;
        dir_ = new ScratchDir();
        // The compiler names the assembly after its output file and the formatter stores the
        // assembly name in the stream, so another file name here would change the bytes that are
        // compared later.
        exe_ = (dir_->Path() / "Assembly-CSharp.exe").string();
        auto built = RunCommand(std::string("'") + TAMBLIN_MCS + "' -out:'" + exe_ + "' '" + TAMBLIN_DOTNET_SOURCE + "'");
        ASSERT_EQ(built.exitCode, 0) << built.out << built.err;
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override {
        if (!dir_) GTEST_SKIP() << "mcs or mono is not installed";
    }

    static CommandResult Dotnet(const std::string& mode, const std::filesystem::path& file, const std::string& input = "") {
        return RunCommand(std::string("'") + TAMBLIN_MONO + "' '" + exe_ + "' " + mode + " '" + file.string() + "'", input);
    }

    // Static because the test framework makes a new fixture object for each test, while the
    // program is compiled once for the whole suite.
    static inline ScratchDir* dir_ = nullptr;
    static inline std::string exe_;
};

std::vector<GameLevelRecordDataFormat> InteropCases() {
    // A fixed seed gives the same records on every run. The floats are made from random bits, so
    // some may be NaN, which is another reason to compare them as text.
    std::mt19937 random(20240601);
    std::vector<GameLevelRecordItem> many;
    for (int32_t id = 1; id <= 170; ++id) {
        many.push_back({id, static_cast<int32_t>(random() % 4), static_cast<int32_t>(random() % 40),
                        Bits(static_cast<int32_t>(random())), Bits(static_cast<int32_t>(random()))});
    }
    GameLevelRecordDataFormat noList;
    noList.version = -5;
    return {Records(1, {}), Records(1, {{12, 3, 2, 17.5f, 8.25f}}), Records(2, many), noList};
}

TEST_F(DotNetInterop, EachSideReadsTheOthersFilesToTheSameValues) {
    for (const auto& records : InteropCases()) {
        std::string expected = Describe(records);
        auto theirs = dir_->Path() / "theirs.dat";
        // The expected text goes in on standard input, and the formatter's file has to parse back
        // to that same text.
        auto written = Dotnet("write", theirs, expected);
        ASSERT_EQ(written.exitCode, 0) << written.err;
        auto read = Parse(ReadBytes(theirs));
        ASSERT_TRUE(read);
        EXPECT_EQ(Describe(*read), expected);

        auto ours = dir_->Path() / "ours.dat";
        WriteBytes(ours, engine::NrbfWriter::Write(records.ToGraph()));
        auto back = Dotnet("read", ours);
        ASSERT_EQ(back.exitCode, 0) << back.err;
        EXPECT_EQ(back.out, expected);
        // Stronger than reading alike: both writers must agree on record order, object ids and
        // null runs as well.
        EXPECT_EQ(ReadBytes(ours), ReadBytes(theirs));
    }
}

class CacheFile : public ::testing::Test {
protected:
    TempDataDir data;
    engine::LogCapture log;
};

TEST_F(CacheFile, SavesUnderTheDataDirectoryAndLoadsBack) {
    auto records = Records(1, {{3, 2, 1, 4.5f, 6.0f}});
    EXPECT_EQ(CacheUtil::GetPath(kFileName), data.Path() / kFileName);
    ASSERT_TRUE(CacheUtil::Save(records, kFileName));
    EXPECT_EQ(CacheUtil::Load<GameLevelRecordDataFormat>(kFileName), records);
    // The one name in the listing shows that saving leaves no helper file beside the result.
    EXPECT_EQ(Listing(data.Path()), kFileName);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CacheFile, MissingFileIsSilentAndDamagedOneIsLogged) {
    EXPECT_FALSE(CacheUtil::Load<GameLevelRecordDataFormat>(kFileName));
    EXPECT_TRUE(log.Lines().empty());

    // Three kinds of damage: bytes that never were a stream, an empty file, and a real stream cut
    // after 300 bytes. The empty file exists, so unlike a missing one it must be logged.
    for (const std::string& garbage : {std::string("not a record file"), std::string(), ReadBytes(Fixture("two_items.dat")).substr(0, 300)}) {
        // Without this a message from the previous round would satisfy the check.
        log.Clear();
        WriteBytes(data.Path() / kFileName, garbage);
        EXPECT_FALSE(CacheUtil::Load<GameLevelRecordDataFormat>(kFileName));
        EXPECT_TRUE(log.Contains("Load cache file failed => lvlRrd.dat"));
    }
}

TEST_F(CacheFile, ShorterGraphReplacesALongerFile) {
    std::vector<GameLevelRecordItem> many;
    for (int32_t id = 1; id <= 170; ++id) many.push_back({id, 3, 1, 1.0f, 1.0f});
    ASSERT_TRUE(CacheUtil::Save(Records(1, many), kFileName));
    // One item after 170: the load must give exactly this record, with nothing left from the
    // longer list.
    auto shorter = Records(1, {{8, 1, 1, 2.0f, 2.0f}});
    ASSERT_TRUE(CacheUtil::Save(shorter, kFileName));
    EXPECT_EQ(CacheUtil::Load<GameLevelRecordDataFormat>(kFileName), shorter);
}

TEST_F(CacheFile, FileWrittenInPlaceOverALongerOneStillLoads) {
    // Earlier versions overwrote without truncating, leaving the old tail after the message end.
    std::string longer = ReadBytes(Fixture("nine_items.dat"));
    std::string shorter = ReadBytes(Fixture("two_items.dat"));
    // Rebuilds the result of such an overwrite: the whole short stream, then the long one from
    // that same offset on. Two items, not nine, must come back.
    WriteBytes(data.Path() / kFileName, shorter + longer.substr(shorter.size()));
    auto loaded = CacheUtil::Load<GameLevelRecordDataFormat>(kFileName);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->recordItems->size(), 2u);
}

TEST_F(CacheFile, UnwritableFileIsLoggedWithItsName) {
    // A directory under the file's name makes saving and loading fail even for root, whom
    // permission bits would not stop.
    std::filesystem::create_directory(data.Path() / kFileName);
    EXPECT_FALSE(CacheUtil::Save(Records(1, {}), kFileName));
    EXPECT_TRUE(log.Contains("Save cache file failed => lvlRrd.dat"));
    log.Clear();
    EXPECT_FALSE(CacheUtil::Load<GameLevelRecordDataFormat>(kFileName));
    EXPECT_TRUE(log.Contains("Load cache file failed => lvlRrd.dat"));
}

}  // namespace
