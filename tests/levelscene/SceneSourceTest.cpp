/*
 * Checks that SceneLoader asks an installed source before it looks for scene files, both when
 * asked whether a scene exists and when loading it directly or asynchronously. CountingSource
 * makes one scene and refuses another with a logged error. The fixture installs it and writes
 * files for Plain and Made, so the objects found in the world tell where a scene came from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"
#include "levelscene/AssetFixture.h"

namespace tamblin::levelscene_test {
namespace {

using nlohmann::json;

// Makes "Made" (one object named after how often it was made) and "Broken" (which it cannot make).
class CountingSource : public engine::SceneSource {
public:
    bool Makes(const std::string& name) const override { return name == "Made" || name == "Broken"; }
    std::optional<json> Make(const std::string& name) const override {
        if (name == "Broken") {
            engine::Log::Error("Broken cannot be made");
            return std::nullopt;
        }
        // The inner braces build a list holding one object with one field. The count goes up
        // before it is used, so the first scene holds Made1 and the next Made2.
        return json{{"objects", {{{"name", "Made" + std::to_string(++made)}}}}};
    }
    // Mutable because Make is const and still has to count.
    mutable int made = 0;
};

class SceneSourceTest : public AssetFixture {
protected:
    SceneSourceTest() {
        source_ = std::make_shared<CountingSource>();
        engine::SceneLoader::SetSource(source_);
        Write("Scenes/Plain.json", R"({"objects": [{"name": "PlainObject"}]})");
        // Shares its name with a scene of the source: if the file were read first, FromFile would
        // turn up instead of Made1.
        Write("Scenes/Made.json", R"({"objects": [{"name": "FromFile"}]})");
    }
    ~SceneSourceTest() override { engine::SceneLoader::SetSource(nullptr); }

    std::shared_ptr<CountingSource> source_;
    engine::World world;
};

TEST_F(SceneSourceTest, TheSourceIsAskedBeforeTheFilesForExistsAndForBothKindsOfLoad) {
    EXPECT_TRUE(engine::SceneLoader::SceneExists("Made"));
    EXPECT_TRUE(engine::SceneLoader::SceneExists("Plain"));
    EXPECT_FALSE(engine::SceneLoader::SceneExists("Neither"));

    ASSERT_TRUE(world.scenes().LoadScene("Made"));
    EXPECT_NE(world.Find("Made1"), nullptr);
    EXPECT_EQ(world.Find("FromFile"), nullptr);

    auto load = world.scenes().LoadSceneAsync("Made");
    world.RunFrames(2);
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(load->failed);
    EXPECT_EQ(world.scenes().activeSceneName(), "Made");
    EXPECT_NE(world.Find("Made2"), nullptr);

    ASSERT_TRUE(world.scenes().LoadScene("Plain"));  // other names still come from their files
    EXPECT_NE(world.Find("PlainObject"), nullptr);
}

TEST_F(SceneSourceTest, ASceneTheSourceCannotMakeFailsOnceAndTheOldSceneStays) {
    ASSERT_TRUE(world.scenes().LoadScene("Plain"));
    {
        engine::LogCapture log;
        EXPECT_FALSE(world.scenes().LoadScene("Broken"));
        // The whole log is compared, so the loader may add no error of its own to the one from the
        // source.
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"Broken cannot be made"});
    }
    engine::LogCapture log;
    auto load = world.scenes().LoadSceneAsync("Broken");
    world.RunFrames(3);
    // Being done does not mean success: a failed load ends as done too, with failed set.
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(load->failed);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Broken cannot be made"});
    EXPECT_EQ(world.scenes().activeSceneName(), "Plain");
    EXPECT_NE(world.Find("PlainObject"), nullptr);
}

}  // namespace
}  // namespace tamblin::levelscene_test
