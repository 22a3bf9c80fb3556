/*
 * Runs MonoPooler in a real world: it clones copies from a template object, hands them out through
 * NextAvailableObject, takes them back through AddObjectToPool and lets go of them in Dispose. The
 * fixture builds the template from JSON with a counting component on it, so a test can tell which
 * pool calls reached a copy. The template lives in the same world as its copies, so tests that
 * list all cells have to skip it.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MonoPooler.h"

#include <gtest/gtest.h>

namespace tamblin {
namespace {

// Counts the pool's calls and keeps the base behaviour.
class Cell : public MonoPoolObject {
public:
    void OnInit() override { ++inits; MonoPoolObject::OnInit(); }
    void OnRevive(bool autoActive) override { ++revives; MonoPoolObject::OnRevive(autoActive); }
    void OnDispose() override { ++disposes; MonoPoolObject::OnDispose(); }

    int inits = 0;
    int revives = 0;
    int disposes = 0;
};

class MonoPoolerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The JSON below names its components by these strings, so both types are registered
        // before Build runs.
        engine::ComponentRegistry::Register<engine::RectTransform>("RectTransform");
        engine::ComponentRegistry::Register<Cell>("PoolTestCell");
        engine::SceneBuilder builder(world);
        cellTemplate = builder.Build(nlohmann::json::parse(
            R"({"name": "Cell", "components": [{"type": "RectTransform"}, {"type": "PoolTestCell"}]})"));
        builder.Finish();
        parent = world.CreateGameObject("List");
    }

    engine::World world;
    engine::GameObject* cellTemplate = nullptr;
    engine::GameObject* parent = nullptr;
};

TEST_F(MonoPoolerTest, InitialCountOfZeroStillMakesOneIdleCopy) {
    MonoPooler<Cell> pool(*cellTemplate, 0, 3);
    ASSERT_EQ(pool.IdleCount(), 1u);
    Cell* cell = pool.NextAvailableObject(true);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(&cell->gameObject(), cellTemplate);
    EXPECT_EQ(cell->inits, 1);
    EXPECT_NE(cell->myRectTransform, nullptr);
    EXPECT_TRUE(cell->gameObject().activeSelf());
}

TEST_F(MonoPoolerTest, ReusesTheMostRecentlyReturnedAndGrowsByTheIncrease) {
    MonoPooler<Cell> pool(*cellTemplate, 2, 3);
    Cell* a = pool.NextAvailableObject(true);
    Cell* b = pool.NextAvailableObject(false);
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(pool.IdleCount(), 0u);

    // The pool was drained by a and b, so it grows by its increase of 3 and keeps 3 - 1 = 2 idle.
    Cell* c = pool.NextAvailableObject(true);  // empty: three new copies, one handed out
    EXPECT_EQ(pool.IdleCount(), 2u);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);

    // Gives a a parent first, so that the null parent checked below shows that returning a copy
    // detaches it.
    a->SetParent(parent);
    pool.AddObjectToPool(a);
    pool.AddObjectToPool(b);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(a->gameObject().parent(), nullptr);
    // The last copy returned is the first out: a went in before b, so b comes back first, ahead of
    // the two idle copies from the growth.
    EXPECT_EQ(pool.NextAvailableObject(true), b);
    EXPECT_EQ(pool.NextAvailableObject(true), a);
    // One revive for the first hand-out and one for the reuse.
    EXPECT_EQ(a->revives, 2);
}

TEST_F(MonoPoolerTest, SetParentDoesNotKeepTheWorldPosition) {
    MonoPooler<Cell> pool(*cellTemplate, 1, 1);
    parent->transform().SetLocalPosition({10, 0, 0});
    Cell* cell = pool.NextAvailableObject(true);
    cell->transform().SetLocalPosition({1, 2, 0});
    // The local position is kept and now counts from the parent: (10,0,0) + (1,2,0) = (11,2,0).
    // Keeping the world position would have left the cell at (1,2,0).
    cell->SetParent(parent);
    EXPECT_EQ(cell->gameObject().parent(), parent);
    EXPECT_EQ(cell->transform().position(), engine::Vec3(11, 2, 0));
}

TEST_F(MonoPoolerTest, DisposeDropsIdleCopiesAndTheTemplateButNotCopiesInUse) {
    MonoPooler<Cell> pool(*cellTemplate, 3, 1);
    Cell* inUse = pool.NextAvailableObject(true);
    // The list also holds the template and the copy in use, despite its name; the loop below sorts
    // them out.
    std::vector<Cell*> idle = world.FindObjectsOfType<Cell>(true);

    pool.Dispose();

    // Reads the disposed copies through raw pointers, so it relies on them still being in memory
    // when Dispose returns.
    for (Cell* cell : idle) {
        if (&cell->gameObject() == cellTemplate) continue;
        EXPECT_EQ(cell->disposes, cell == inUse ? 0 : 1);
        // Compares two conditions: the rect transform is null exactly for the copies that were
        // disposed.
        EXPECT_EQ(cell->myRectTransform == nullptr, cell != inUse);
    }
    engine::LogCapture log;
    // With the template dropped there is nothing left to clone, so the call gives null and logs
    // the reason.
    EXPECT_EQ(pool.NextAvailableObject(true), nullptr);
    EXPECT_TRUE(log.Contains("no template"));
}

TEST_F(MonoPoolerTest, IdleCopiesDestroyedElsewhereAreNeverHandedOut) {
    MonoPooler<Cell> pool(*cellTemplate, 2, 1);
    // Both idle copies die without the pool being told, so the next call has to pass over them and
    // clone a new one from the template spared here.
    for (Cell* cell : world.FindObjectsOfType<Cell>(true)) {
        if (&cell->gameObject() != cellTemplate) world.DestroyImmediate(&cell->gameObject());
    }
    Cell* cell = pool.NextAvailableObject(true);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->inits, 1);
}

}  // namespace
}  // namespace tamblin
