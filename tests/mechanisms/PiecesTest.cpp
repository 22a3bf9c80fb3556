// The piece prefabs as level files use them, through the scene that shows them all.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneLoader.h"
#include "game/gameplay/GameplayComponents.h"
#include "game/gameplay/mechanisms/GravityZone.h"
#include "game/gameplay/mechanisms/HorizontalTranslate.h"
#include "game/gameplay/mechanisms/Laser.h"
#include "game/gameplay/mechanisms/LaserSwitch.h"
#include "game/gameplay/mechanisms/Net.h"
#include "game/gameplay/mechanisms/Portal.h"
#include "game/gameplay/mechanisms/VerticalTranslate.h"
#include "game/shell/ProcessState.h"
#include "mechanisms/MechanismFixture.h"
#include "support/TempDataDir.h"

namespace tamblin::mechanisms_test {
namespace {

// Loads a whole scene by name instead of building pieces by hand, so it holds a bare World and
// does without the mechanism fixture.
class PiecesTest : public ::testing::Test {
protected:
    // ProcessState and Screen are static and may carry values over from an earlier test, so both
    // are set here. The component types must be registered before a scene that uses them is
    // loaded.
    PiecesTest() {
        ProcessState::ResetForTests();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        engine::RegisterEngineComponents();
        RegisterGameplayComponents();
    }
    ~PiecesTest() override { ProcessState::ResetForTests(); }

    template <class T>
    std::vector<T*> All() const {
        return world.FindObjectsOfType<T>(true);
    }

    // Declared before the world and so destroyed after it: the data directory outlives whatever
    // the world does while it is taken down.
    testing::TempDataDir dataDir;
    engine::World world;
};

TEST_F(PiecesTest, EveryPieceOfTheGalleryIsBuiltWiredAndAtWork) {
    // Must exist before the load, so that anything logged while the scene is built is caught along
    // with what the 30 frames log.
    engine::LogCapture logged;
    ASSERT_TRUE(world.scenes().LoadScene("MechanismGallery"));
    world.RunFrames(30);
    EXPECT_EQ(logged.Lines(), std::vector<std::string>{});

    std::vector<Portal*> portals = All<Portal>();
    ASSERT_EQ(portals.size(), 4u);
    for (Portal* p : portals) {
        ASSERT_TRUE(p->otherPortal);
        // The link must lead back, which makes the four portals two closed pairs.
        EXPECT_EQ(p->otherPortal->otherPortal.get(), p);
        // A portal linked to itself would pass the check above; needing two different places rules
        // that out.
        EXPECT_NE(p->otherPortal->transform().position(), p->transform().position());
    }

    std::vector<GravityZone*> zones = All<GravityZone>();
    ASSERT_EQ(zones.size(), 2u);
    for (GravityZone* z : zones) {
        ASSERT_TRUE(z->bgRenderer && z->flagRenderer);
        // The ball floats in the zone that turns gravity up: that zone is active, the other idle.
        const char* look = z->gravityScale < 0.0f ? "active" : "idle";
        EXPECT_EQ(z->bgRenderer->sprite, std::string("Image/Pieces/gravity_panel_") + look);
        // The flag's name holds both direction and state: a zone with a scale below 0 must show
        // gravity_up_active, the other gravity_down_idle.
        EXPECT_EQ(z->flagRenderer->sprite,
                  std::string("Image/Pieces/gravity_") + (z->gravityScale < 0.0f ? "up_" : "down_") + look);
    }

    std::vector<Laser*> lasers = All<Laser>();
    ASSERT_EQ(lasers.size(), 2u);
    for (Laser* l : lasers) {
        EXPECT_TRUE(l->gameObject().CompareTag("Danger"));
        EXPECT_NEAR(l->boxCollider->size().x, 5.2f, 1e-4f);
    }
    std::vector<LaserSwitch*> switches = All<LaserSwitch>();
    ASSERT_EQ(switches.size(), 1u);
    ASSERT_EQ(switches[0]->lasers.size(), 2u);
    // Each laser occurs once in the list, so a count of 1 means the switch points at a laser of
    // this scene and not at nothing.
    for (auto& l : switches[0]->lasers) EXPECT_TRUE(std::count(lasers.begin(), lasers.end(), l.get()) == 1);

    std::vector<Net*> nets = All<Net>();
    ASSERT_EQ(nets.size(), 1u);
    EXPECT_TRUE(nets[0]->gameObject().CompareTag("Net"));
    EXPECT_EQ(nets[0]->topRenderer->size.y, 2.8f);
    EXPECT_EQ(nets[0]->leftRenderer->size.y, 1.5f);
    EXPECT_TRUE(nets[0]->rightRenderer->gameObject().activeSelf());

    // With no such mover in the scene, at(0) throws and the test fails, instead of reading past
    // the end of an empty list.
    HorizontalTranslate* sideways = All<HorizontalTranslate>().at(0);
    EXPECT_NE(sideways->transform().position().x, -0.6f) << "moving";
    EXPECT_EQ(All<VerticalTranslate>().size(), 1u);

    std::vector<engine::DistanceJoint2D*> ropes = All<engine::DistanceJoint2D>();
    ASSERT_EQ(ropes.size(), 1u);
    // Stops the test here if the rope holds no body, since the next line goes through the pointer.
    ASSERT_NE(ropes[0]->connectedBody(), nullptr);
    EXPECT_EQ(ropes[0]->connectedBody()->gameObject().name, "Crate");
    EXPECT_NE(world.Find("Line"), nullptr) << "the rope is drawn";
}

}  // namespace
}  // namespace tamblin::mechanisms_test
