/*
 * Checks that the bus drops the subscriptions of components that have been destroyed, even if they
 * never unsubscribed. Subscribers join the bus in Awake and count what they hear, and the tests
 * destroy them at the end of a frame, one component at a time, or in the middle of a delivery. The
 * listener count and the heard counters then show who is still subscribed.
 */
#include "engine/core/World.h"
#include "game/core/AppEventDispatcher.h"

#include <gtest/gtest.h>

namespace tamblin {
namespace {

// Subscribes when it wakes; unsubscribes on destruction only when asked to, like a careless
// subscriber would not.
class Subscriber : public engine::Component {
public:
    // Holds references to the bus and the counter, so both must outlive the component. The counter
    // lives in the test, where it can still be read after the component is gone.
    Subscriber(AppEventDispatcher& bus, int& heard, bool tidy) : bus_(bus), heard_(heard), tidy_(tidy) {}

    void Awake() override { bus_.AddEventListener(AppEventType::Restart, Listener()); }
    void OnDestroy() override {
        if (tidy_) bus_.RemoveEventListener(AppEventType::Restart, Listener());
    }
    void OnRestartHandler(AppEvent<>&) {
        ++heard_;
        if (onHear) onHear();
    }

    // Runs inside the delivery, after the count has gone up, so a test can destroy another
    // subscriber at that moment.
    std::function<void()> onHear;

private:
    AppEventListener<AppEvent<>> Listener() { return {this, &Subscriber::OnRestartHandler}; }

    AppEventDispatcher& bus_;
    int& heard_;
    bool tidy_;
};

// Not a component, so the world's destruction never touches it. It stands for owners whose
// subscription has to stay until they remove it themselves.
struct PlainOwner {
    int heard = 0;
    void OnRestartHandler(AppEvent<>&) { ++heard; }
};

class BusLifetimeTest : public ::testing::Test {
protected:
    Subscriber* Add(const std::string& name, int& heard, bool tidy) {
        return world.CreateGameObject(name)->AddComponent<Subscriber>(bus, heard, tidy);
    }

    engine::World world;
    AppEventDispatcher bus;
};

TEST_F(BusLifetimeTest, DestroyedSubscriberLeavesTheBusWhetherOrNotItUnsubscribed) {
    int careless = 0, tidy = 0;
    Subscriber* first = Add("careless", careless, false);
    Subscriber* second = Add("tidy", tidy, true);
    PlainOwner plain;
    bus.AddEventListener(AppEventType::Restart, AppEventListener<AppEvent<>>(&plain, &PlainOwner::OnRestartHandler));
    bus.DispatchEvent(AppEventType::Restart);
    ASSERT_EQ(bus.ListenerCount(AppEventType::Restart), 3u);

    world.Destroy(&first->gameObject());
    world.Destroy(&second->gameObject());
    bus.DispatchEvent(AppEventType::Restart);  // destruction waits for the end of the frame
    world.Frame(1.0 / 60);

    EXPECT_EQ(bus.ListenerCount(AppEventType::Restart), 1u);
    bus.DispatchEvent(AppEventType::Restart);
    // Two, not one: the raise between Destroy and the end of the frame still reaches both. The
    // plain owner hears the third raise as well.
    EXPECT_EQ(careless, 2);
    EXPECT_EQ(tidy, 2);
    EXPECT_EQ(plain.heard, 3);
}

TEST_F(BusLifetimeTest, ComponentDestroyedAloneLeavesItsObjectsOtherSubscriptions) {
    int heardA = 0, heardB = 0;
    Subscriber* a = Add("one", heardA, false);
    // Both subscribers sit on the same object, so cleaning up by object instead of by component
    // would wrongly silence the second one.
    a->gameObject().AddComponent<Subscriber>(bus, heardB, false);

    world.Destroy(a);
    world.Frame(1.0 / 60);
    bus.DispatchEvent(AppEventType::Restart);

    EXPECT_EQ(heardA, 0);
    EXPECT_EQ(heardB, 1);
}

TEST_F(BusLifetimeTest, SubscriberDestroyedDuringADeliveryIsNotCalled) {
    int heardA = 0, heardB = 0, heardC = 0;
    Subscriber* a = Add("a", heardA, false);
    Subscriber* b = Add("b", heardB, false);
    Add("c", heardC, false);
    // DestroyImmediate takes effect at once, unlike Destroy. b is in the list this delivery began
    // with but must be skipped, while c behind it is still called.
    a->onHear = [&] { world.DestroyImmediate(&b->gameObject()); };

    bus.DispatchEvent(AppEventType::Restart);

    EXPECT_EQ(heardA, 1);
    EXPECT_EQ(heardB, 0);
    EXPECT_EQ(heardC, 1);
    EXPECT_EQ(bus.ListenerCount(AppEventType::Restart), 2u);
}

}  // namespace
}  // namespace tamblin
