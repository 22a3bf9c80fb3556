/*
 * Checks the event bus: the order of delivery, changes made to the bus while it delivers, the
 * match between a record's class and its listeners, removal, and disposal. Probes subscribe their
 * handlers and write what they hear into one shared log, so comparing the log with an expected
 * list proves who was called, in what order and with which payload. A probe's optional action runs
 * inside the delivery, which lets a test raise, remove, clear or throw at that point. The last
 * tests cover the listener's constructor and the numeric values of the event types.
 */
#include "game/core/AppEventDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tamblin {
namespace {

using Log = std::vector<std::string>;

// A plain subscriber that writes its name into a shared log and then runs an optional action,
// so tests can change the bus from inside a delivery.
struct Probe {
    // Keeps a pointer to the log, so the log has to outlive the probe. The fixture ensures this by
    // declaring its log before its probes.
    Probe(std::string n, Log& l) : name(std::move(n)), log(&l) {}

    void OnEvent(AppEvent<>& evt) { Hear(evt, ""); }
    void OnOther(AppEvent<>& evt) { Hear(evt, "/other"); }
    void OnBool(AppEvent<bool>& evt) { Hear(evt, evt.Data ? "=true" : "=false"); }
    // Takes the base record by const reference and logs the numeric value of the type, so
    // GAME_OVER appears as "/any5". It does not go through Hear and so never runs the action.
    void OnAnyConst(const AppEvent<>& evt) { log->push_back(name + "/any" + std::to_string(static_cast<int>(evt.Type))); }
    void OnInt(AppEvent<int>& evt) { Hear(evt, "=" + std::to_string(evt.Data)); }
    void OnText(AppEvent<std::string>& evt) { Hear(evt, "=" + evt.Data); }
    void OnPair(AppEvent<int, float>& evt) { Hear(evt, "=" + std::to_string(evt.First) + "," + std::to_string(evt.Second)); }

    // Builds a new listener on every call. Removing with a second a.Plain() still works because
    // listeners compare equal by owner and method, not by identity.
    AppEventListener<AppEvent<>> Plain() { return {this, &Probe::OnEvent}; }
    AppEventListener<AppEvent<bool>> Bool() { return {this, &Probe::OnBool}; }

    std::string name;
    Log* log;
    std::function<void()> action;

private:
    // Logs before it runs the action, so a delivery nested in the action appears after this
    // probe's own name.
    void Hear(const AppEvent<>&, const std::string& detail) {
        log->push_back(name + detail);
        if (action) action();
    }
};

class AppEventDispatcherTest : public ::testing::Test {
protected:
    AppEventDispatcher bus;
    Log log;
    Probe a{"a", log}, b{"b", log}, c{"c", log}, d{"d", log};
};

TEST_F(AppEventDispatcherTest, DeliversInSubscriptionOrderAndNestedRaisesDepthFirst) {
    bus.AddEventListener(AppEventType::Restart, a.Plain());
    bus.AddEventListener(AppEventType::Restart, b.Plain());
    bus.AddEventListener(AppEventType::Restart, c.Plain());
    bus.AddEventListener(AppEventType::StartRecord, d.Plain());
    // The raise inside a's handler is delivered in full before the outer one goes on to b, so d
    // lands between a and b instead of at the end.
    a.action = [&] { bus.DispatchEvent(AppEventType::StartRecord); };

    bus.DispatchEvent(AppEventType::Restart);

    EXPECT_EQ(log, (Log{"a", "d", "b", "c"}));
}

TEST_F(AppEventDispatcherTest, KindWithoutListenersIsANoOp) {
    bus.AddEventListener(AppEventType::Restart, a.Plain());
    bus.DispatchEvent(AppEventType::ShopDialogClosed);
    // A payload raise for a kind nobody listens to is as harmless as a plain one. The listener on
    // Restart must hear neither.
    bus.DispatchEventWith(AppEventType::CoinCountChanged, 5);
    EXPECT_TRUE(log.empty());
}

TEST_F(AppEventDispatcherTest, DeliveryUsesTheListAsItStoodWhenTheRaiseBegan) {
    bus.AddEventListener(AppEventType::GAME_OVER, a.Bool());
    bus.AddEventListener(AppEventType::GAME_OVER, b.Bool());
    bus.AddEventListener(AppEventType::GAME_OVER, c.Bool());
    // a leaves and throws b out; c joins a second time; none of it changes this delivery.
    a.action = [&] {
        bus.RemoveEventListener(AppEventType::GAME_OVER, a.Bool());
        bus.RemoveEventListener(AppEventType::GAME_OVER, b.Bool());
        bus.AddEventListener(AppEventType::GAME_OVER, d.Bool());
    };

    bus.DispatchEventWith(AppEventType::GAME_OVER, true);
    // b still hears this raise although a has just removed it, and d does not although it has just
    // joined.
    EXPECT_EQ(log, (Log{"a=true", "b=true", "c=true"}));

    log.clear();
    // The second raise sees the changed list: a and b are gone, c has stayed and d was added
    // behind it.
    bus.DispatchEventWith(AppEventType::GAME_OVER, false);
    EXPECT_EQ(log, (Log{"c=false", "d=false"}));
}

TEST_F(AppEventDispatcherTest, ClearingTheBusDuringDeliveryFinishesTheDelivery) {
    bus.AddEventListener(AppEventType::Restart, a.Plain());
    bus.AddEventListener(AppEventType::Restart, b.Plain());
    a.action = [&] { bus.RemoveAllListeners(); };

    bus.DispatchEvent(AppEventType::Restart);
    // The first raise still reaches b after a has emptied the bus. The second finds no listeners,
    // so the log stays at one entry for each probe.
    bus.DispatchEvent(AppEventType::Restart);

    EXPECT_EQ(log, (Log{"a", "b"}));
}

// The bus does not catch what a handler throws: c is skipped and the raiser gets the exception.
TEST_F(AppEventDispatcherTest, HandlerExceptionStopsTheRestAndReachesTheRaiser) {
    bus.AddEventListener(AppEventType::Restart, a.Plain());
    bus.AddEventListener(AppEventType::Restart, b.Plain());
    bus.AddEventListener(AppEventType::Restart, c.Plain());
    b.action = [] { throw std::runtime_error("handler failed"); };

    EXPECT_THROW(bus.DispatchEvent(AppEventType::Restart), std::runtime_error);
    EXPECT_EQ(log, (Log{"a", "b"}));

    // The failed delivery must leave the subscriptions and the bus's own state intact, so with the
    // throwing action gone the next raise reaches all three in order.
    b.action = nullptr;
    log.clear();
    bus.DispatchEvent(AppEventType::Restart);
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
}

TEST_F(AppEventDispatcherTest, RecordMustBeOfTheListenersClassOrDerivedFromIt) {
    // UsingHint listeners take AppEvent<bool>: a plain record reaches none of them.
    bus.AddEventListener(AppEventType::UsingHint, a.Bool());
    bus.DispatchEvent(AppEventType::UsingHint);
    // The payload 1 makes an AppEvent<int> record. It is not converted to bool, so the listener is
    // passed over without an error.
    bus.DispatchEventWith(AppEventType::UsingHint, 1);
    EXPECT_TRUE(log.empty());
    bus.DispatchEventWith(AppEventType::UsingHint, true);
    EXPECT_EQ(log, (Log{"a=true"}));

    // A list of AppEvent<> listeners hears payload records too.
    log.clear();
    // The reverse direction works: AppEvent<bool> derives from AppEvent<>, so a listener for the
    // plain record can take it. It sees only the base part, hence no value in the log.
    bus.AddEventListener(AppEventType::GAME_OVER, b.Plain());
    bus.DispatchEventWith(AppEventType::GAME_OVER, false);
    bus.DispatchEvent(AppEvent<bool>(AppEventType::GAME_OVER, true));
    EXPECT_EQ(log, (Log{"b", "b"}));
}

TEST_F(AppEventDispatcherTest, HandlerOfABaseRecordCanListenForADerivedOne) {
    // The handler takes the base record while the listener is declared for AppEvent<bool>, so it
    // can share a kind with listeners of that class.
    AppEventListener<AppEvent<bool>> any(&c, &Probe::OnAnyConst);
    bus.AddEventListener(AppEventType::GAME_OVER, a.Bool());
    bus.AddEventListener(AppEventType::GAME_OVER, any);

    bus.DispatchEventWith(AppEventType::GAME_OVER, true);
    // Removes through a newly built listener with the same owner and method, which also has to
    // match when the handler is declared on the base record.
    bus.RemoveEventListener(AppEventType::GAME_OVER, AppEventListener<AppEvent<bool>>(&c, &Probe::OnAnyConst));
    bus.DispatchEventWith(AppEventType::GAME_OVER, false);

    EXPECT_EQ(log, (Log{"a=true", "c/any5", "a=false"}));
}

TEST_F(AppEventDispatcherTest, DuplicatesRunTwiceAndRemovalTakesTheMostRecentEqualEntry) {
    bus.AddEventListener(AppEventType::Restart, a.Plain());
    bus.AddEventListener(AppEventType::Restart, b.Plain());
    bus.AddEventListener(AppEventType::Restart, a.Plain());
    bus.DispatchEvent(AppEventType::Restart);
    EXPECT_EQ(log, (Log{"a", "b", "a"}));

    log.clear();
    // Removal takes the last equal entry, so a, b, a becomes a, b. Taking the first one would
    // leave b, a and change the order of delivery.
    bus.RemoveEventListener(AppEventType::Restart, a.Plain());
    bus.DispatchEvent(AppEventType::Restart);
    EXPECT_EQ(log, (Log{"a", "b"}));
}

// A removal has to match on owner, method, kind and record class. Each call here differs from the
// subscription in one of them and is ignored without an exception.
TEST_F(AppEventDispatcherTest, RemovingWhatWasNeverAddedChangesNothing) {
    bus.AddEventListener(AppEventType::Restart, a.Plain());
    bus.RemoveEventListener(AppEventType::Restart, b.Plain());                               // other owner
    bus.RemoveEventListener(AppEventType::Restart, AppEventListener<AppEvent<>>(&a, &Probe::OnOther));  // other method
    bus.RemoveEventListener(AppEventType::GoBack, a.Plain());                                 // other kind
    bus.RemoveEventListener(AppEventType::Restart, a.Bool());                                 // other record class
    bus.DispatchEvent(AppEventType::Restart);
    EXPECT_EQ(log, (Log{"a"}));
}

// The first listener fixes the record class for its kind. Adding one of another class throws, even
// the plain base class, and leaves the list as it was, so only a hears the raise.
TEST_F(AppEventDispatcherTest, ListenerOfAnotherRecordClassIsRefused) {
    bus.AddEventListener(AppEventType::GAME_OVER, a.Bool());
    EXPECT_THROW(bus.AddEventListener(AppEventType::GAME_OVER, b.Plain()), AppEventTypeMismatch);
    EXPECT_THROW(bus.AddEventListener(AppEventType::GAME_OVER, AppEventListener<AppEvent<int>>(&b, &Probe::OnInt)),
                 AppEventTypeMismatch);
    bus.DispatchEventWith(AppEventType::GAME_OVER, true);
    EXPECT_EQ(log, (Log{"a=true"}));

    // Once the kind has no listeners left, another class may take it over.
    log.clear();
    bus.RemoveEventListener(AppEventType::GAME_OVER, a.Bool());
    bus.AddEventListener(AppEventType::GAME_OVER, b.Plain());
    bus.DispatchEvent(AppEventType::GAME_OVER);
    EXPECT_EQ(log, (Log{"b"}));
}

TEST_F(AppEventDispatcherTest, PayloadFormsCarryTheirValues) {
    bus.AddEventListener(AppEventType::PaymentSuccess, AppEventListener<AppEvent<std::string>>(&a, &Probe::OnText));
    bus.AddEventListener(AppEventType::CoinCountChanged, AppEventListener<AppEvent<int>>(&b, &Probe::OnInt));
    bus.AddEventListener(AppEventType::ShopDialogClosed, AppEventListener<AppEvent<int, float>>(&c, &Probe::OnPair));

    // The string literal has to arrive as a std::string record, or the listener for
    // AppEvent<std::string> would not match it.
    bus.DispatchEventWith(AppEventType::PaymentSuccess, "coins_100");
    bus.DispatchEventWith(AppEventType::CoinCountChanged, 250);
    // Two payload values travel as First and Second. std::to_string prints floats with six
    // decimals, which gives 0.500000.
    bus.DispatchEventWith(AppEventType::ShopDialogClosed, 3, 0.5f);

    EXPECT_EQ(log, (Log{"a=coins_100", "b=250", "c=3,0.500000"}));
}

// Disposing twice is allowed, and raising on a disposed bus does nothing. Only adding a listener
// throws, since that subscription could never be served.
TEST_F(AppEventDispatcherTest, DisposedBusHoldsAndDeliversNothing) {
    bus.AddEventListener(AppEventType::Restart, a.Plain());
    bus.Dispose();
    bus.Dispose();
    bus.DispatchEvent(AppEventType::Restart);
    EXPECT_TRUE(bus.IsDisposed());
    EXPECT_TRUE(log.empty());
    EXPECT_THROW(bus.AddEventListener(AppEventType::Restart, a.Plain()), std::logic_error);
}

// Both halves are checked when the listener is built, so a null owner or a null method fails there
// and not later during a delivery.
TEST(AppEventListenerTest, NeedsAnOwnerAndAHandler) {
    Log log;
    Probe* none = nullptr;
    EXPECT_THROW(AppEventListener<AppEvent<>>(none, &Probe::OnEvent), std::invalid_argument);
    Probe p{"p", log};
    void (Probe::*noHandler)(AppEvent<>&) = nullptr;
    EXPECT_THROW(AppEventListener<AppEvent<>>(&p, noHandler), std::invalid_argument);
}

// Each video slot spans four consecutive values, starting at 18, with closed first and clicked
// last. Slot 2, the hint video, has 18 + 8 = 26 and 21 + 8 = 29. Inserting a type in the middle of
// the enum would shift these values and fail here.
TEST(AppEventTypeTest, RewardedVideoSlotsComeInGroupsOfFour) {
    const AppEventType closed[] = {AppEventType::WelBackVideoClosed,   AppEventType::DoubleVideoClosed,
                                   AppEventType::HintVideoClosed,      AppEventType::ShopVideoClosed,
                                   AppEventType::ChallengeContinueClosed, AppEventType::ChallengeResultClosed,
                                   AppEventType::GameContinueClosed,   AppEventType::WinPageLuckyClosed};
    const AppEventType clicked[] = {AppEventType::WelBackVideoClicked,   AppEventType::DoubleVideoClicked,
                                    AppEventType::HintVideoClicked,      AppEventType::ShopVideoClicked,
                                    AppEventType::ChallengeContinueClicked, AppEventType::ChallengeResultClicked,
                                    AppEventType::GameContinueClicked,   AppEventType::WinPageLuckyClicked};
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(static_cast<int>(closed[slot]), 18 + 4 * slot);
        EXPECT_EQ(static_cast<int>(clicked[slot]), 21 + 4 * slot);
    }
    EXPECT_EQ(static_cast<int>(AppEventType::GAME_OVER), 5);
    EXPECT_EQ(static_cast<int>(AppEventType::LineLengthChanged), 8);
    EXPECT_EQ(static_cast<int>(AppEventType::GRAVITY_ZONE), 51);
    EXPECT_EQ(static_cast<int>(AppEventType::CHALLENGE_COINS_CHANGED), 54);
}

}  // namespace
}  // namespace tamblin
