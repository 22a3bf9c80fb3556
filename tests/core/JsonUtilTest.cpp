/*
 * Pins down two rules of JsonUtil: how deeply arrays and objects may nest before Parse refuses a
 * text, and which int comes out of each kind of JSON value.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/JsonUtil.h"

namespace tamblin {
namespace {

using nlohmann::json;

TEST(JsonUtilTest, DepthLimit) {
    struct Case { std::string text; int depth; };
    // Brackets inside a string do not count, even after an escaped quote: in ["\"[[", 1] the
    // string runs on past \" and swallows both brackets, so the depth is 1.
    for (const Case& c : {Case{"3", 0}, Case{"[]", 1}, Case{R"({"a": [{}]})", 3}, Case{R"(["[[[", {"b": "]}"}])", 2},
                          Case{R"(["\"[[", 1])", 1}}) {
        EXPECT_EQ(JsonUtil::NestingDepth(c.text), c.depth) << c.text;
    }
    // 64 levels is the deepest text accepted; 65 fails although its brackets balance.
    EXPECT_TRUE(JsonUtil::Parse(std::string(64, '[') + std::string(64, ']')));
    EXPECT_FALSE(JsonUtil::Parse(std::string(65, '[') + std::string(65, ']')));
    EXPECT_FALSE(JsonUtil::Parse(std::string(100000, '{')));
}

TEST(JsonUtilTest, IntsThroughTheirText) {
    struct Case { const char* json; int value; };
    // Fractions are cut toward zero, so -7.9 gives -7. A string must be a finite number as a
    // whole, so "12abc" gives 0, and "3e9" is clamped to the largest int.
    for (Case c : {Case{"7", 7}, Case{"-7.9", -7}, Case{"\"12\"", 12}, Case{"\" 4.5 \"", 4}, Case{"\"+3\"", 3},
                   Case{"\"1e3\"", 1000}, Case{"\"0x10\"", 0}, Case{"\"inf\"", 0}, Case{"\"nan\"", 0},
                   Case{"\"12abc\"", 0}, Case{"\"\"", 0}, Case{"true", 0}, Case{"null", 0}, Case{"[1]", 0},
                   Case{"{}", 0}, Case{"1e40", 2147483647}, Case{"-1e40", -2147483648}, Case{"18446744073709551615", 2147483647},
                   Case{"-9223372036854775808", -2147483648}, Case{"\"3e9\"", 2147483647}}) {
        EXPECT_EQ(JsonUtil::ToInt(json::parse(c.json)), c.value) << c.json;
    }
}

}  // namespace
}  // namespace tamblin
