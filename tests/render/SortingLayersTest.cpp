// Sorting layers by name, in code and in scene files.
#include <gtest/gtest.h>

#include <fstream>

#include "RenderFixture.h"
#include "engine/log/Log.h"
#include "engine/scene/EngineComponents.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;
using namespace render_test;

TEST(SortingLayersTest, EngineLayersAreNamedAndTheGameCanAddItsOwn) {
    EXPECT_EQ(SortingLayers::ValueOf("Default"), 0);
    EXPECT_EQ(SortingLayers::ValueOf("Background"), -1);
    // The values are compared through the optionals, so both names have to exist. Only their order
    // matters here, not the numbers.
    EXPECT_LT(*SortingLayers::ValueOf("UI"), *SortingLayers::ValueOf("Transition"));
    EXPECT_EQ(SortingLayers::ValueOf("Nope"), std::nullopt);
    EXPECT_EQ(SortingLayers::NameOf(*SortingLayers::ValueOf("UI")), "UI");
    // A value without a name is given back as its digits. This has to be asked before Define,
    // which names 42 in a table that outlives the call.
    EXPECT_EQ(SortingLayers::NameOf(42), "42");
    SortingLayers::Define("Sky", 42);
    EXPECT_EQ(SortingLayers::ValueOf("Sky"), 42);
    EXPECT_EQ(SortingLayers::NameOf(42), "Sky");
}

TEST(SortingLayersTest, RenderersTakeLayersByNameInCodeAndInScenes) {
    // Must come before loading, since the scene files refer to component types by name.
    RegisterEngineComponents();
    TempAssets assets;
    std::filesystem::create_directories(assets.root() / "Scenes");
    // The stream is a temporary that closes at the end of the statement, so the loader finds a
    // finished file. Its objects give the layer as a name, as a number, under a second field name
    // and as a name nobody defined.
    std::ofstream(assets.root() / "Scenes" / "Layers.json") << R"({"objects": [
        {"name": "ByName", "components": [{"type": "SpriteRenderer", "sprite": "box", "sortingLayer": "UI"}]},
        {"name": "ByValue", "components": [{"type": "SpriteRenderer", "sprite": "box", "sortingLayer": -1}]},
        {"name": "Alias", "components": [{"type": "SpriteRenderer", "sprite": "box", "sortingLayerName": "Transition"}]},
        {"name": "Unknown", "components": [{"type": "LineRenderer", "sortingLayer": "Attic"}]}]})";
    World world;
    // Has to exist before the scene is loaded to catch what the loader reports.
    LogCapture log;
    // Loading still succeeds with the unknown layer "Attic": a bad field is logged and does not
    // reject the scene.
    ASSERT_TRUE(world.scenes().LoadScene("Layers"));
    EXPECT_EQ(world.Find("ByName")->GetComponent<SpriteRenderer>()->sortingLayerName(), "UI");
    // Given as -1 and read back as a name, so numbers and names end up in the same field.
    EXPECT_EQ(world.Find("ByValue")->GetComponent<SpriteRenderer>()->sortingLayerName(), "Background");
    EXPECT_EQ(world.Find("Alias")->GetComponent<SpriteRenderer>()->sortingLayerName(), "Transition");
    EXPECT_TRUE(log.Contains("Field 'sortingLayer' of LineRenderer has a value of the wrong kind"));

    auto* sprite = world.Find("ByName")->GetComponent<SpriteRenderer>();
    // The sprite starts on "UI", so reaching 0 proves that the call changed it.
    EXPECT_TRUE(sprite->SetSortingLayerName("Default"));
    EXPECT_EQ(sprite->sortingLayer, 0);
    EXPECT_FALSE(sprite->SetSortingLayerName("Attic"));
    // A refused name leaves the layer as it was.
    EXPECT_EQ(sprite->sortingLayer, 0);
}

TEST(TextFieldsTest, TextAlignmentIsANameOrANumberInRange) {
    RegisterEngineComponents();
    TempAssets assets;
    std::filesystem::create_directories(assets.root() / "Scenes");
    // Two usable alignments, by name and by number, and two bad ones: an unknown name and a number
    // past the last alignment.
    std::ofstream(assets.root() / "Scenes" / "Texts.json") << R"({"objects": [
        {"name": "Named", "components": [{"type": "TextRenderer", "alignment": "LowerRight"}]},
        {"name": "Numbered", "components": [{"type": "TextRenderer", "alignment": 3}]},
        {"name": "BadName", "components": [{"type": "TextRenderer", "alignment": "Sideways"}]},
        {"name": "BadNumber", "components": [{"type": "TextRenderer", "alignment": 12}]}]})";
    World world;
    LogCapture log;
    ASSERT_TRUE(world.scenes().LoadScene("Texts"));
    EXPECT_EQ(world.Find("Named")->GetComponent<TextRenderer>()->alignment, TextAlign::LowerRight);
    // Number 3 and the name MiddleLeft are the same alignment, so reordering the enum would change
    // what such scenes mean.
    EXPECT_EQ(world.Find("Numbered")->GetComponent<TextRenderer>()->alignment, TextAlign::MiddleLeft);
    int refused = 0;
    for (const auto& line : log.Lines()) refused += line.find("Field 'alignment' of TextRenderer") != std::string::npos;
    // One report for each of the two bad values and none for the good ones.
    EXPECT_EQ(refused, 2);
    // The refused 12 is not stored or cut to the nearest valid value; the component keeps the
    // alignment it was created with.
    EXPECT_EQ(world.Find("BadNumber")->GetComponent<TextRenderer>()->alignment, TextAlign::MiddleCenter);  // unchanged
}
