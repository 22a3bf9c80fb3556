// The record stream reader and writer on their own, with a small class set of the tests' own.

#include <gtest/gtest.h>

#include "Support.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/levels/GameLevelRecordDataFormat.h"

namespace {

using namespace engine;

// Exercises the stream format in both directions: graphs of class and array objects are written
// and read back, and hand-built or altered bytes are fed to the reader to see what it refuses.
// Objects refer to one another by id, which lets cycles and shared elements be stored. Valid
// graphs go through the writer; shapes it would not produce are put together byte by byte with a
// small chaining builder. Refusals are checked by their error text as well, so a stream rejected
// for the wrong reason still fails the test. The last group starts from a real formatter file and
// damages it.
const std::vector<NrbfClassLayout>& TestLayouts() {
    static const std::vector<NrbfClassLayout> layouts = {
        {"Node", "Lib", {{"value", NrbfMemberType::Int32, "", ""}, {"next", NrbfMemberType::Object, "Node", "Lib"}}},
        {"Holder", "Lib", {{"nodes", NrbfMemberType::Object, "Node[]", "Lib"}}},
    };
    return layouts;
}
// Graph objects point at their layout, so these must return references into the one static list,
// not copies. The indexes follow the order in TestLayouts.
const NrbfClassLayout& Node() { return TestLayouts()[0]; }
const NrbfClassLayout& Holder() { return TestLayouts()[1]; }

// Builds streams by hand, for the shapes the writer never produces.
struct Bytes {
    std::string s;
    Bytes& B(uint8_t v) { s.push_back(static_cast<char>(v)); return *this; }
    Bytes& I(int32_t v) {
        // Low byte first, as the stream stores integers: 258 becomes 02 01 00 00. The cast to
        // unsigned keeps the shift well defined for negative values, and -1 gives four FF bytes.
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    // Writes the length as a single byte, which is right only for strings under 128 bytes; longer
    // ones need the multi-byte length form.
    Bytes& S(const std::string& v) { B(static_cast<uint8_t>(v.size())); s += v; return *this; }
    // One type byte and four integers, 17 bytes in all, which is the amount the "no header" case
    // below cuts off.
    Bytes& Header(int32_t root) { return B(0).I(root).I(-1).I(1).I(0); }
    Bytes& Library(int32_t id) { return B(12).I(id).S("Lib"); }
    // A Node class record with its value; its `next` member follows.
    Bytes& NodeRecord(int32_t id, int32_t library) {
        // After the names come the type tags for both members, then their details: an Int32 for
        // value, and the class Node with its library for next. The library id appears twice, once
        // for that member and once for the class itself. The final 7 is the value.
        return B(5).I(id).S("Node").I(2).S("value").S("next").B(0).B(4).B(8).S("Node").I(library).I(library).I(7);
    }
};

std::string Patched(std::string bytes, const std::string& from, const std::string& to) {
    // Changes the first match only, so a pattern has to be long enough to hit the intended place.
    // A missing pattern fails the test but still returns the bytes unchanged.
    size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << "pattern not in fixture";
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

std::string Le(int32_t v) { return Bytes().I(v).s; }

TEST(Nrbf, CyclesAreWrittenOnceAndReadWithoutFollowingThem) {
    NrbfGraph graph;
    graph.root = 10;
    // 10 points to 20 and 20 back to 10. A writer that followed references without remembering
    // them would never finish.
    graph.objects.emplace(10, NrbfClassObject{&Node(), {int32_t{1}, NrbfRef{20}}});
    graph.objects.emplace(20, NrbfClassObject{&Node(), {int32_t{2}, NrbfRef{10}}});
    std::string bytes = NrbfWriter::Write(graph);

    auto read = NrbfReader::Read(bytes, TestLayouts());
    ASSERT_TRUE(read.graph) << read.error;
    const NrbfClassObject* first = read.graph->ClassById(read.graph->root, Node());
    ASSERT_TRUE(first);
    const NrbfClassObject* second = read.graph->ClassAt(first->members[1], Node());
    ASSERT_TRUE(second);
    EXPECT_EQ(std::get<int32_t>(second->members[0]), 2);
    // Comparing pointers shows that the cycle closes on the same object, not on an equal copy.
    EXPECT_EQ(read.graph->ClassAt(second->members[1], Node()), first);
    EXPECT_EQ(read.graph->objects.size(), 2u);
}

TEST(Nrbf, ArraysKeepNullRunsWithoutStoringThem) {
    NrbfGraph graph;
    graph.root = 1;
    graph.objects.emplace(1, NrbfClassObject{&Holder(), {NrbfRef{2}}});
    // Items are pairs of index and object id. Of the 1000 elements three are set; the gaps from 2
    // to 599 and from 601 to 999 are runs of 598 and 399 nulls.
    graph.objects.emplace(2, NrbfArrayObject{&Node(), 1000, {{0, 3}, {1, 3}, {600, 4}}});
    graph.objects.emplace(3, NrbfClassObject{&Node(), {int32_t{5}, NrbfNull{}}});
    graph.objects.emplace(4, NrbfClassObject{&Node(), {int32_t{6}, NrbfRef{3}}});
    std::string bytes = NrbfWriter::Write(graph);

    auto read = NrbfReader::Read(bytes, TestLayouts());
    ASSERT_TRUE(read.graph) << read.error;
    const NrbfArrayObject* array = read.graph->ArrayAt(read.graph->ClassById(1, Holder())->members[0]);
    ASSERT_TRUE(array);
    EXPECT_EQ(array->length, 1000);
    ASSERT_EQ(array->items.size(), 3u);
    EXPECT_EQ(array->items[0].second, array->items[1].second);  // one object, referred to twice
    EXPECT_EQ(array->items[2].first, 600);
    // Writing what was read must give the same bytes, so ids, order and null runs all survive.
    EXPECT_EQ(NrbfWriter::Write(*read.graph), bytes);
}

TEST(Nrbf, InlineObjectsAreReadUpToTheNestingLimit) {
    // Each round adds an object as the next of the one before, reusing the class description of
    // object 1. A depth of 2 gives objects 1, 2 and 3, hence the limit plus one below.
    auto chain = [](int depth) {
        Bytes b;
        b.Header(1).Library(100).NodeRecord(1, 100);
        for (int i = 0; i < depth; ++i) b.B(1).I(i + 2).I(1).I(i);  // ClassWithId, inline as `next`
        b.B(10);  // the innermost next is null
        return b.B(11).s;
    };
    auto shallow = NrbfReader::Read(chain(NrbfReader::kMaxNesting), TestLayouts());
    ASSERT_TRUE(shallow.graph) << shallow.error;
    EXPECT_EQ(shallow.graph->objects.size(), static_cast<size_t>(NrbfReader::kMaxNesting + 1));

    // Far past the limit, so the reader must stop with an error instead of recursing until the
    // stack runs out.
    auto deep = NrbfReader::Read(chain(100000), TestLayouts());
    EXPECT_FALSE(deep.graph);
    EXPECT_NE(deep.error.find("nested too deeply"), std::string::npos) << deep.error;
}

TEST(Nrbf, DeclaredLengthsBeyondTheRemainingBytesAreRefused) {
    // An array claiming two billion elements, a string claiming four gigabytes, a null run past the end.
    std::string hugeArray = Bytes().Header(1).Library(2).B(5).I(1).S("Holder").I(1).S("nodes").B(4).S("Node[]").I(2).I(2)
                                .B(7).I(3).B(0).I(1).I(0x7FFFFFFF).B(4).S("Node").I(2).B(9).I(4).s;
    // Each length byte carries seven bits, lowest first, so these five give 4294967295, while only
    // three bytes follow.
    std::string hugeString = Bytes().Header(1).B(12).I(2).B(0xFF).B(0xFF).B(0xFF).B(0xFF).B(0x0F).s + "Lib";
    // The array has four elements and the null run declares five.
    std::string longNullRun = Bytes().Header(1).Library(2).B(5).I(1).S("Holder").I(1).S("nodes").B(4).S("Node[]").I(2).I(2)
                                  .B(7).I(3).B(0).I(1).I(4).B(4).S("Node").I(2).B(13).B(5).B(11).s;
    for (const auto& [bytes, why] : {std::pair{hugeArray, "truncated"}, {hugeString, "truncated"}, {longNullRun, "null run"}}) {
        auto read = NrbfReader::Read(bytes, TestLayouts());
        EXPECT_FALSE(read.graph);
        EXPECT_NE(read.error.find(why), std::string::npos) << read.error;
    }
}

class RecordStream : public ::testing::Test {
protected:
    std::string good = persistence_test::ReadBytes(persistence_test::Fixture("two_items.dat"));
    const std::vector<NrbfClassLayout>& layouts = tamblin::GameLevelRecordDataFormat::StoredLayouts();
};

TEST_F(RecordStream, EveryTruncationAndEveryFlippedByteIsHandled) {
    ASSERT_TRUE(NrbfReader::Read(good, layouts).graph);
    // Runs from the empty string to all but the last byte, so even a stream that lacks just its
    // end marker must be refused.
    for (size_t n = 0; n < good.size(); ++n) {
        EXPECT_FALSE(NrbfReader::Read(good.substr(0, n), layouts).graph) << "prefix of " << n << " bytes";
    }
    for (size_t n = 0; n < good.size(); ++n) {
        std::string flipped = good;
        flipped[n] = static_cast<char>(flipped[n] ^ 0xFF);
        auto read = NrbfReader::Read(flipped, layouts);
        // Some flips only change a stored number and leave a valid stream, so neither outcome is
        // required. Converting the graph as well checks that odd but readable values get through
        // without a crash.
        if (read.graph) tamblin::GameLevelRecordDataFormat::FromGraph(*read.graph);
    }
}

TEST_F(RecordStream, RefusesWhatTheGameNeverWrites) {
    const std::string array = Bytes().B(7).I(4).B(0).I(1).s;  // BinaryArray id 4, single, rank 1
    // Each case differs from the accepted stream in one place. For example, the array length drops
    // from 4 to 3 while its two items and two nulls stay, so the null run goes one past the end.
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"no header", good.substr(17), "no stream header"},
        {"unknown class", Patched(good, "\x19GameLevelRecordDataFormat", "\x19GameLevelRecordDataFormaX"), "unexpected class"},
        {"other library", Patched(good, "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null\x05", "Version=9.0.0.0, Culture=neutral, PublicKeyToken=null\x05"), "library"},
        {"member renamed", Patched(good, "\x07version", "\x07versio_"), "members of"},
        {"member type changed", Patched(good, std::string("\x03\x00\x80", 3), std::string("\x03\x00\x80", 3).replace(1, 1, "\x01")), "type of"},
        {"array length past its nulls", Patched(good, array + Le(4), array + Le(3)), "null run"},
        {"reference to nothing", Patched(good, "\x09" + Le(5), "\x09" + Le(99)), "holds 99"},
        {"element refers to the root", Patched(good, "\x09" + Le(5), "\x09" + Le(1)), "not a GameLevelRecordItem"},
        {"list refers to an item", Patched(good, "\x09" + Le(4), "\x09" + Le(5)), "wrong object"},
        {"repeated object id", Patched(good, std::string("\x01") + Le(6) + Le(5), std::string("\x01") + Le(5) + Le(5)), "repeated object id"},
        {"unknown metadata", Patched(good, std::string("\x01") + Le(6) + Le(5), std::string("\x01") + Le(6) + Le(8)), "metadata"},
        {"root missing", Patched(good, std::string(1, 0) + Le(1), std::string(1, 0) + Le(42)), "root object 42"},
        {"string record", Patched(good, "\x09" + Le(3), "\x06" + Le(3) + "\x01x"), "unexpected record type 6"},
    };
    for (const auto& c : cases) {
        auto read = NrbfReader::Read(c.bytes, layouts);
        EXPECT_FALSE(read.graph) << c.name;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.name << ": " << read.error;
    }
}

TEST_F(RecordStream, BytesAfterTheMessageEndAreIgnored) {
    auto read = NrbfReader::Read(good + std::string(300, '\x7F'), layouts);
    ASSERT_TRUE(read.graph) << read.error;
    // Writing the graph back gives the original bytes, so nothing of the tail was taken in.
    EXPECT_EQ(NrbfWriter::Write(*read.graph), good);
}

}  // namespace
