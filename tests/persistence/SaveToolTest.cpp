// tamblin-save, run as players and maintainers run it.

#include <gtest/gtest.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <sqlite3.h>

#include <bit>
#include <limits>

#include "Support.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/CacheUtil.h"
#include "game/levels/GameLevelRecordDataFormat.h"

namespace {

using namespace persistence_test;

// Runs the tool with `args` (already quoted for the shell).
CommandResult Tool(const std::string& args, const std::string& input = "") {
    // The tool path gets its own quotes here, so a build directory with spaces in its name still
    // works; args goes to the shell as it stands.
    return RunCommand(fmt::format("'{0}' {1}", TAMBLIN_SAVE_TOOL, args), input);
}
// One test compares the tool's output with this text character for character, so its member order
// and lack of spaces matter. 17.5 and 8.25 are exact in binary and print back unchanged.
const std::string kSample =
    R"({"version":1,"recordItems":[{"levelID":12,"stars":3,"lineCount":2,"lineLength":17.5,"costTime":8.25}]})";

// Gives a test its own data directory, which the tool and the game code share: the tool gets the
// full path from File(), while CacheUtil is given the bare name "lvlRrd.dat" and finds the same
// file because TempDataDir has set the data path.
class SaveTool : public ::testing::Test {
protected:
    std::string File() const { return fmt::format("'{0}'", (data.Path() / "lvlRrd.dat").string()); }
    TempDataDir data;
};

TEST_F(SaveTool, RecordsGoThroughJsonBothWays) {
    auto written = Tool("records-from-json " + File(), kSample);
    ASSERT_EQ(written.exitCode, 0) << written.err;
    // Reading with the game's own loader proves the tool wrote a file the game accepts, not just
    // one the tool can read back.
    auto loaded = tamblin::CacheUtil::Load<tamblin::GameLevelRecordDataFormat>("lvlRrd.dat");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetItemByID(12)->lineLength, 17.5f);

    auto shown = Tool("records-to-json " + File());
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.out, kSample + "\n");

    auto fixture = Tool("records-to-json '" + Fixture("nine_items.dat").string() + "'");
    ASSERT_EQ(fixture.exitCode, 0) << fixture.err;
    auto items = nlohmann::json::parse(fixture.out).at("recordItems");
    EXPECT_EQ(items.size(), 9u);
    // The right side is the double 0.1. A stored float 0.1f widened to double would print as
    // 0.10000000149..., so this holds only if the tool writes the short decimal that reads back to
    // the same float.
    EXPECT_EQ(items[3].at("lineLength"), 0.1);
}

TEST_F(SaveTool, BadJsonIsRefusedAndLeavesTheFileAsItWas) {
    // A good file has to exist first, otherwise a refused import would have nothing to spoil.
    ASSERT_EQ(Tool("records-from-json " + File(), kSample).exitCode, 0);
    std::string before = ReadBytes(data.Path() / "lvlRrd.dat");
    // The cases run from broken syntax through wrong shape to wrong values. 4294967296 is 2^32,
    // too large for 32 bits, and 1e39 is beyond the float maximum of about 3.4e38. The bits
    // 0x00000001 are a tiny denormal and not a NaN, so that spelling is refused too.
    struct Case {
        const char* input;
        // A fragment looked for anywhere in the error output, so the wording around it may change.
        const char* message;
    } cases[] = {
        {R"({"version":1,"recordItems":[)", "not valid JSON"},
        {R"([1,2])", "is not an object"},
        {R"({"version":1})", "lacks \"recordItems\""},
        {R"({"version":1,"recordItems":[],"extra":0})", "unknown member \"extra\""},
        {R"({"version":4294967296,"recordItems":[]})", "version must be a 32-bit integer"},
        {R"({"version":1,"recordItems":[{"levelID":1,"stars":3,"lineCount":2,"lineLength":1e39,"costTime":1}]})", "lineLength"},
        {R"({"version":1,"recordItems":[{"levelID":1,"stars":"3","lineCount":2,"lineLength":1,"costTime":1}]})", "recordItems[0].stars"},
        {R"({"version":1,"recordItems":[{"levelID":1,"stars":4,"lineCount":2,"lineLength":1,"costTime":1}]})", "recordItems[0].stars must be 0 to 3, not 4"},
        {R"({"version":1,"recordItems":[{"levelID":1,"stars":-1,"lineCount":2,"lineLength":1,"costTime":1}]})", "must be 0 to 3, not -1"},
        {R"({"version":1,"recordItems":[{"levelID":1,"stars":3,"lineCount":2,"lineLength":"NaN 0x00000001","costTime":1}]})", "lineLength must be"},
        {R"({"version":1,"recordItems":[{"levelID":1,"stars":3,"lineCount":2,"lineLength":null,"costTime":1}]})", "lineLength must be"},
        {R"({"version":1,"recordItems":[{"levelID":1,"stars":3,"lineCount":2,"lineLength":1,"costTime":1},{"levelID":1,"stars":3,"lineCount":2,"lineLength":1,"costTime":1}]})", "repeats levelID 1"},
    };
    for (const auto& c : cases) {
        auto result = Tool("records-from-json " + File(), c.input);
        EXPECT_NE(result.exitCode, 0) << c.input;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.input << " gave: " << result.err;
        EXPECT_EQ(ReadBytes(data.Path() / "lvlRrd.dat"), before);
        // The record file must be the only entry, which shows that a refused import leaves no
        // temporary file beside it.
        EXPECT_EQ(Listing(data.Path()), "lvlRrd.dat");
    }
}

// Whatever a record file holds comes back from its JSON byte for byte: the float extremes,
// negative zero, infinities and NaN of any bits included.
TEST_F(SaveTool, EveryStoredValueSurvivesTheJsonRoundTrip) {
    using Limits = std::numeric_limits<float>;
    // 16777217 is 2^24 + 1, which a float cannot hold, so the literal is stored as 16777216. The
    // last two entries are a negative quiet NaN and a signalling NaN, whose bits a plain
    // conversion could alter.
    const float floats[] = {Limits::max(), -Limits::max(), Limits::min(), Limits::denorm_min(), -0.0f, 0.1f,
                            16777217.0f, Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(),
                            std::bit_cast<float>(0xFFC00000u), std::bit_cast<float>(0x7F800001u)};
    tamblin::GameLevelRecordDataFormat records;
    records.version = std::numeric_limits<int32_t>::min();
    records.recordItems.emplace();
    int32_t id = std::numeric_limits<int32_t>::max();
    // Counting down from the largest int gives distinct IDs, which matters because the import
    // refuses repeats. Three stars is the upper limit it accepts. Storing -f as the time puts the
    // opposite sign of each float through the other field.
    for (float f : floats) records.recordItems->push_back({id--, 3, std::numeric_limits<int32_t>::min(), f, -f});
    ASSERT_TRUE(tamblin::CacheUtil::Save(records, "lvlRrd.dat"));
    std::string stored = ReadBytes(data.Path() / "lvlRrd.dat");

    auto shown = Tool("records-to-json " + File());
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    // JSON has no number for NaN or infinity, so they travel as strings, and a NaN carries its
    // bits in hex. This one comes from the 0xFFC00000 entry; the "-Infinity" time below is the
    // negated positive infinity.
    EXPECT_NE(shown.out.find(R"("lineLength":"NaN 0xffc00000")"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find(R"("costTime":"-Infinity")"), std::string::npos) << shown.out;
    // With the file gone, the comparison at the end can only pass if the import rebuilt it from
    // the JSON.
    ASSERT_TRUE(std::filesystem::remove(data.Path() / "lvlRrd.dat"));
    auto written = Tool("records-from-json " + File(), shown.out);
    ASSERT_EQ(written.exitCode, 0) << written.err << "\n" << shown.out;
    // Bytes are compared because values would mislead: NaN differs from itself, and -0.0 equals
    // 0.0.
    EXPECT_EQ(ReadBytes(data.Path() / "lvlRrd.dat"), stored);
}

TEST_F(SaveTool, UnreadableRecordFilesAreReported) {
    // The fixture starts with an empty directory, so the record file does not exist yet.
    auto missing = Tool("records-to-json " + File());
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;

    // Keeping only the first 200 bytes makes the stream stop early, as after an interrupted write.
    WriteBytes(data.Path() / "lvlRrd.dat", ReadBytes(Fixture("two_items.dat")).substr(0, 200));
    auto damaged = Tool("records-to-json " + File());
    EXPECT_NE(damaged.exitCode, 0);
    EXPECT_NE(damaged.err.find("not a level record file: corrupt record stream at byte"), std::string::npos) << damaged.err;
    // Nothing may reach standard output on failure, or a caller redirecting it would keep half a
    // JSON document.
    EXPECT_TRUE(damaged.out.empty());

    // A missing file argument and an unknown command must both fail through the exit code, which
    // is what scripts look at.
    EXPECT_NE(Tool("records-to-json").exitCode, 0);
    EXPECT_NE(Tool("no-such-command x").exitCode, 0);
}

TEST_F(SaveTool, PrintsThePreferenceStore) {
    engine::PlayerPrefs::SetInt("usr_ink_volume", 250);
    engine::PlayerPrefs::SetFloat("volume", 0.5f);
    engine::PlayerPrefs::SetString("usr_all_level", R"({"passedLevelOrders":[]})");
    // The tool is another process and sees only what is on disk, so the values have to be saved
    // before it runs.
    engine::PlayerPrefs::Save();
    auto shown = Tool("prefs-to-json '" + data.Path().string() + "'");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    // Both sides are parsed, so member order and spacing do not count. The JSON text held in a
    // string preference must stay a string with escaped quotes and not turn into a nested object.
    EXPECT_EQ(nlohmann::json::parse(shown.out),
              nlohmann::json::parse(R"({"usr_all_level":"{\"passedLevelOrders\":[]}","usr_ink_volume":250,"volume":0.5})"));

    // A plain ScratchDir leaves the game's data path alone. A directory with no store is an error,
    // unlike the empty store of the next test.
    ScratchDir empty;
    auto none = Tool("prefs-to-json '" + empty.Path().string() + "'");
    EXPECT_NE(none.exitCode, 0);
    EXPECT_NE(none.err.find("no preference store"), std::string::npos) << none.err;
}

// A kill before the game wrote the store's table leaves an empty file, or a database without
// the table: the game reads either as an empty store, and so does the tool.
TEST_F(SaveTool, AStoreWithoutItsTableIsAnEmptyStore) {
    // Closing comes first so that the game holds no open connection to the file written by hand
    // below.
    engine::PlayerPrefs::Close();
    WriteBytes(data.Path() / "prefs.sqlite", "");
    auto blank = Tool("prefs-to-json '" + data.Path().string() + "'");
    EXPECT_EQ(blank.exitCode, 0) << blank.err;
    EXPECT_EQ(blank.out, "{}\n");

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data.Path() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    // SQLite treats the zero-length file as an empty database, and this statement turns it into a
    // real one that has a table, but not the store's.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE other (x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    auto tableless = Tool("prefs-to-json '" + data.Path().string() + "'");
    EXPECT_EQ(tableless.exitCode, 0) << tableless.err;
    EXPECT_EQ(tableless.out, "{}\n");
}

}  // namespace
