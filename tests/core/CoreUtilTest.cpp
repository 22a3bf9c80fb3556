/*
 * Checks the small helpers for collections, strings, number formatting and colour alpha. Each test
 * stands alone and concentrates on the edges: null and empty input, swapped arguments, negative
 * numbers and values that must stay untouched.
 */
#include "game/core/CollectionUtil.h"
#include "game/core/Formatter.h"
#include "game/core/StringUtil.h"
#include "game/core/VantorUtil.h"

#include <gtest/gtest.h>

#include <list>
#include <set>
#include <string>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace tamblin {
namespace {

// The helper accepts a reference, a raw pointer or a shared pointer. A null pointer counts as
// empty, and the shared list is tested before and after it gains an item.
TEST(CollectionUtilTest, MissingOrEmptyCollections) {
    const std::vector<int>* missing = nullptr;
    const std::vector<int> empty;
    const std::vector<int> one{1};
    auto shared = std::make_shared<std::list<std::string>>();
    std::shared_ptr<std::set<int>> none;

    EXPECT_TRUE(CollectionUtil::IsNullOrEmpty(missing));
    EXPECT_TRUE(CollectionUtil::IsNullOrEmpty(empty));
    EXPECT_TRUE(CollectionUtil::IsNullOrEmpty(&empty));
    EXPECT_TRUE(CollectionUtil::IsNullOrEmpty(shared));
    EXPECT_TRUE(CollectionUtil::IsNullOrEmpty(none));
    EXPECT_FALSE(CollectionUtil::IsNullOrEmpty(one));
    EXPECT_FALSE(CollectionUtil::IsNullOrEmpty(&one));
    shared->push_back("x");
    EXPECT_FALSE(CollectionUtil::IsNullOrEmpty(shared));
}

// The same seed must give the same item, while 64 different seeds must between them reach all
// four. An empty list has nothing to return and throws.
TEST(CollectionUtilTest, RandomItemIsRepeatableWithASeedAndCoversTheList) {
    const std::vector<int> list{10, 20, 30, 40};
    std::set<int> seen;
    for (uint32_t seed = 0; seed < 64; ++seed) {
        const int item = CollectionUtil::GetRandomItem(list, seed);
        EXPECT_EQ(item, CollectionUtil::GetRandomItem(list, seed));
        seen.insert(item);
    }
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30, 40}));
    EXPECT_EQ(CollectionUtil::GetRandomItem(std::vector<int>{5}), 5);
    EXPECT_THROW(CollectionUtil::GetRandomItem(std::vector<int>{}), std::invalid_argument);
}

// The order is exactly -1, 0 or 1, which is why swapping the arguments can be tested by negating
// it. With case counted, capitals sort before small letters, so "Easy" comes before "easy"; a
// prefix such as "easy" comes before "easyx".
TEST(StringUtilTest, ComparesWithAndWithoutCase) {
    struct Case {
        const char* a;
        const char* b;
        bool ignoreCase;
        int order;
    };
    const Case cases[] = {
        {"Easy", "easy", true, 0},   {"Easy", "easy", false, -1}, {"HARD", "hard", true, 0},
        {"normal", "Normal", false, 1}, {"easy", "easyx", true, -1}, {"b", "A", true, 1},
        {"", "", false, 0},          {"", "a", true, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::Compare(c.a, c.b, c.ignoreCase), c.order) << c.a << " " << c.b;
        EXPECT_EQ(StringUtil::Compare(c.b, c.a, c.ignoreCase), -c.order) << c.b << " " << c.a;
        EXPECT_EQ(StringUtil::StringsEqual(c.a, c.b, c.ignoreCase), c.order == 0) << c.a << " " << c.b;
    }
}

TEST(FormatterTest, InkVolume) {
    // The unlimited flag wins over the amount, so the 5 is not shown.
    EXPECT_EQ(Formatter::FormatInkVolume(5, true), "Unlimited");
    EXPECT_EQ(Formatter::FormatInkVolume(1234, false), "1234");
    EXPECT_EQ(Formatter::FormatInkVolume(0, false), "0");
    EXPECT_EQ(Formatter::FormatInkVolume(-12, false), "-12");
}

TEST(VantorUtilTest, SetAlphaFadesImagesAndSpritesAndKeepsTheirColour) {
    engine::World world;
    auto* image = world.CreateGameObject("Image")->AddComponent<engine::Image>();
    auto* sprite = world.CreateGameObject("Sprite")->AddComponent<engine::SpriteRenderer>();
    const engine::Color colour{0.2f, 0.4f, 0.6f, 0.8f};
    image->color = colour;
    sprite->SetColor(colour);

    // The new alpha replaces the old one and is not multiplied with it: 0.8 becomes 0.25, not 0.2.
    VantorUtil::SetAlpha(image, 0.25f);
    VantorUtil::SetAlpha(sprite, 0.0f);
    EXPECT_EQ(image->color, colour.WithAlpha(0.25f));
    EXPECT_EQ(sprite->color(), colour.WithAlpha(0.0f));
    // A null target is ignored. The casts give the null a type, so that each call tests the
    // version for its own kind of component.
    VantorUtil::SetAlpha(static_cast<engine::Image*>(nullptr), 1.0f);
    VantorUtil::SetAlpha(static_cast<engine::SpriteRenderer*>(nullptr), 1.0f);
}

}  // namespace
}  // namespace tamblin
