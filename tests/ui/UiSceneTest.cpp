/*
 * Writes a small scene to a temporary folder, loads it by name through the engine's scene loader
 * and compares fields of the live components with the JSON. The resource root is shared by the
 * whole process, so it is set before the world exists and cleared once the world has gone. Most
 * checked values reach the components as written, while references, enum numbers and colour
 * strings need converting on the way.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/scene/EngineComponents.h"

TEST(UiSceneTest, WidgetsAndTheirFieldsLoadFromAScene) {
    // The process id in the name keeps test processes running side by side out of each other's
    // files.
    auto root = std::filesystem::temp_directory_path() / ("tamblin-ui-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Scenes");
    std::ofstream(root / "Scenes/Widgets.json") << R"({"objects": [
        {"name": "Canvas", "components": [
            {"type": "Canvas", "sortingLayerName": "Default", "sortingOrder": 2},
            {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}],
         "children": [
            {"id": "view", "name": "View", "components": [
                {"type": "RectTransform", "sizeDelta": [600, 400]},
                {"type": "Image", "color": "#FF000080", "cornerRadius": 12},
                {"type": "RectMask2D"},
                {"type": "ScrollRect", "content": {"ref": "grid"}, "horizontal": false, "movementType": 2}],
             "children": [
                {"id": "grid", "name": "Grid", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
                    {"type": "GridLayoutGroup", "padding": [10, 10, 20, 20], "cellSize": [80, 80],
                     "constraint": 1, "constraintCount": 3}]}]},
            {"name": "Play", "components": [
                {"type": "Image"},
                {"type": "Button", "interactable": false, "colors": {"pressedColor": "#808080", "fadeDuration": 0}}]}]}
    ]})";
    engine::Resources::SetRoot(root);
    engine::RegisterEngineComponents();
    {
        // The inner block ends the world's life before the root is cleared and its files are
        // deleted.
        engine::World world;
        ASSERT_TRUE(world.scenes().LoadScene("Widgets"));
        world.RunFrames(1);
        auto* scroll = world.Find("View")->GetComponent<engine::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        // The JSON names an object by id, and that object appears later, as a child of the one
        // referring to it. The field must still end up holding the RectTransform on it.
        EXPECT_EQ(scroll->content.get(), world.Find("Grid")->GetComponent<engine::RectTransform>());
        // Enums are plain numbers in the scene: 2 must arrive as Clamped, just as constraint 1
        // below must arrive as FixedColumnCount.
        EXPECT_EQ(scroll->movementType, engine::MovementType::Clamped);
        EXPECT_FALSE(scroll->horizontal);
        auto* grid = world.Find("Grid")->GetComponent<engine::GridLayoutGroup>();
        EXPECT_EQ(grid->padding.top, 20);
        EXPECT_EQ(grid->constraint, engine::GridConstraint::FixedColumnCount);
        auto* button = world.Find("Play")->GetComponent<engine::Button>();
        EXPECT_FALSE(button->interactable);
        EXPECT_EQ(button->colors.pressedColor, engine::Color::FromBytes(0x80, 0x80, 0x80));
        EXPECT_FLOAT_EQ(world.Find("View")->GetComponent<engine::Image>()->cornerRadius, 12);
        // The canvas fits the 540x960 screen at half the reference scale.
        EXPECT_FLOAT_EQ(world.Find("Canvas")->GetComponent<engine::RectTransform>()->rect().height, 1920);
    }
    engine::Resources::SetRoot({});
    std::filesystem::remove_all(root);
}
