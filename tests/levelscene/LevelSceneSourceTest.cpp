/*
 * Checks how a level's own JSON and the shared level template become one scene, and what is logged
 * when they cannot. Most tests go through the fixture's Make, which writes a level file next to
 * the template written earlier and asks the source for the scene by name. The name parser is
 * tested alone, and the last test goes through a World, where the source has to be installed in
 * SceneLoader first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/levels/LevelSceneSource.h"
#include "levelscene/AssetFixture.h"

namespace tamblin::levelscene_test {
namespace {

using nlohmann::json;

TEST(LevelSceneName, OnlyLevelFollowedByAPlainPositiveNumberIsALevel) {
    EXPECT_EQ(LevelSceneSource::LevelIdOf("Level12"), 12);
    EXPECT_EQ(LevelSceneSource::LevelIdOf("Level1"), 1);
    // A leading zero or a sign would give one level several names, as Level012 and Level+3 would
    // for 12 and 3. Level99999999999 is too large for a 32-bit int.
    for (const char* name : {"LevelList", "LevelTemplate", "Level", "Level0", "Level012", "Level-3", "Level+3", "Level3a",
                             "level3", "Level99999999999", "Challenge3"}) {
        EXPECT_EQ(LevelSceneSource::LevelIdOf(name), std::nullopt) << name;
    }
}

class LevelSceneSourceTest : public AssetFixture {
protected:
    LevelSceneSourceTest() {
        // The controller sits one level down in the second object and is the second component
        // there, so finding it takes a search through children and components, not only through
        // the top level.
        Write("Scenes/LevelTemplate.json", R"({"objects": [
            {"name": "Main Camera"},
            {"name": "Holder", "children": [{"name": "Controller", "components": [
                {"type": "Camera"}, {"type": "GameController", "levelUI": {"ref": "ui"}, "speed": 1}]}]}]})");
    }
    // Rewrites the level file on each call, so a test can go through many malformed levels under
    // the same id and expect the same file name in the messages.
    std::optional<json> Make(const std::string& level, int id = 5) {
        Write("Levels/Level" + std::to_string(id) + ".json", level);
        return source.Make("Level" + std::to_string(id));
    }

    LevelSceneSource source;
};

TEST_F(LevelSceneSourceTest, TheLevelsObjectsFollowTheTemplatesAndItsControllerFieldsGoIntoTheController) {
    auto scene = Make(R"({"id": 5, "objects": [{"id": "crate", "name": "Crate"}, {"name": "Ball"}],
                          "controller": {"rigid2Wakeup": [{"ref": "crate"}], "speed": 2}, "tapWins": true})");
    ASSERT_TRUE(scene);
    const json& objects = (*scene)["objects"];
    // The template's two objects take indexes 0 and 1, the level's two take 2 and 3.
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0]["name"], "Main Camera");
    EXPECT_EQ(objects[2]["name"], "Crate");
    EXPECT_EQ(objects[3]["name"], "Ball");
    const json& controller = objects[1]["children"][0]["components"][1];
    EXPECT_EQ(controller["type"], "GameController");
    EXPECT_EQ(controller["levelUI"], json({{"ref", "ui"}}));  // the template's own stay
    EXPECT_EQ(controller["speed"], 2);                       // the level's win
    EXPECT_EQ(controller["rigid2Wakeup"], json::parse(R"([{"ref": "crate"}])"));
    // The Camera beside the controller must come through unchanged.
    EXPECT_EQ(objects[1]["children"][0]["components"][0], json({{"type", "Camera"}}));
}

TEST_F(LevelSceneSourceTest, ALevelExistsExactlyWhenItsFileDoes) {
    EXPECT_FALSE(source.Makes("Level5"));
    Write("Levels/Level5.json", R"({"objects": []})");
    EXPECT_TRUE(source.Makes("Level5"));
    EXPECT_FALSE(source.Makes("Level6"));
    EXPECT_FALSE(source.Makes("LevelTemplate"));
    auto scene = source.Make("Level5");  // an id of its own is optional
    ASSERT_TRUE(scene);
    // Just the template's two, since the level's own list is empty.
    EXPECT_EQ((*scene)["objects"].size(), 2u);
}

TEST_F(LevelSceneSourceTest, AMalformedLevelIsOneLoggedErrorNamingTheFile) {
    struct Case {
        const char* level;
        const char* logged;
    };
    // The file name sets the expected id, 5, so both a different number and the string "5" are
    // refused.
    const Case cases[] = {
        {R"({"objects": [)", "'Levels/Level5' is not valid JSON"},
        {R"([1, 2])", "'Levels/Level5' is not a JSON object"},
        {R"({"id": 5})", "'Levels/Level5' has no \"objects\" list"},
        {R"({"id": 5, "objects": {}})", "'Levels/Level5' has no \"objects\" list"},
        {R"({"id": 6, "objects": []})", "'Levels/Level5' gives the id 6, not 5"},
        {R"({"id": "5", "objects": []})", "'Levels/Level5' gives the id \"5\", not 5"},
        {R"({"objects": [], "controler": {}})", "'Levels/Level5' has an unknown entry 'controler'"},
        {R"({"objects": [], "tapWins": 1})", "'Levels/Level5' has a \"tapWins\" that is not true or false"},
        {R"({"objects": [], "controller": [1]})", "'Levels/Level5' has a \"controller\" that is not a JSON object"},
        {R"({"objects": [], "controller": {"type": "Other"}})", "'Levels/Level5' cannot set the controller's 'type'"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so that the count of one line covers this case alone.
        engine::LogCapture log;
        EXPECT_FALSE(Make(c.level)) << c.level;
        ASSERT_EQ(log.Lines().size(), 1u) << c.level;
        EXPECT_TRUE(log.Contains(c.logged)) << c.level << " logged: " << log.Lines()[0];
    }
}

TEST_F(LevelSceneSourceTest, ControllerFieldsNeedExactlyOneControllerInTheTemplate) {
    // Replaces the fixture's template with one that has no controller at all.
    Write("Scenes/LevelTemplate.json", R"({"objects": [{"name": "Main Camera"}]})");
    engine::LogCapture log;
    EXPECT_TRUE(Make(R"({"objects": []})"));  // nothing to put in: no controller needed
    EXPECT_FALSE(Make(R"({"objects": [], "controller": {"speed": 1}})"));
    EXPECT_TRUE(log.Contains("the level template has 0 GameController components, not one"));
}

TEST_F(LevelSceneSourceTest, AMissingOrBrokenTemplateIsLogged) {
    Write("Scenes/LevelTemplate.json", R"({"objects": 3})");
    engine::LogCapture log;
    EXPECT_FALSE(Make(R"({"objects": []})"));
    EXPECT_TRUE(log.Contains("The level template 'Scenes/LevelTemplate' is not a scene"));
}

TEST_F(LevelSceneSourceTest, LoadingAMalformedLevelKeepsTheSceneOnScreen) {
    LevelSceneSource::Install();
    Write("Scenes/Plain.json", R"({"objects": [{"name": "PlainObject"}]})");
    Write("Levels/Level5.json", R"({"objects": [}")");
    engine::World world;
    ASSERT_TRUE(world.scenes().LoadScene("Plain"));
    engine::LogCapture log;
    EXPECT_FALSE(world.scenes().LoadScene("Level5"));
    EXPECT_FALSE(world.scenes().LoadScene("Level6"));
    // One line for each failed load: the malformed Level5 and the Level6 that has no file.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Scene 'Level6' does not exist"));
    EXPECT_EQ(world.scenes().activeSceneName(), "Plain");
    EXPECT_NE(world.Find("PlainObject"), nullptr);
    engine::SceneLoader::SetSource(nullptr);
}

}  // namespace
}  // namespace tamblin::levelscene_test
