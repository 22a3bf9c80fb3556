/*
 * Checks that a purchase asks the platform and that the phone's answer is passed on once for each
 * purchase under way. GotoPayment starts a purchase on a recording platform, the answer comes back
 * as a named message through the MessageReceiver, and the controller raises PaymentSuccess or
 * PaymentFailed. The fixture listens to both events and writes them to one list, so a test can
 * compare outcomes and their order. The controller's purchase state outlives a single case, so the
 * table test resets it before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/messaging/MessageReceiver.h"
#include "game/core/AppEventListener.h"
#include "game/economy/PaymentController.h"
#include "levels/ProgressFixture.h"

namespace tamblin {
namespace {

class PayPlatform : public RecordingPlatform {
public:
    std::vector<std::string> buys;
    // Records the product and answers nothing, so each test decides when and how the phone
    // replies.
    void BuyCoin(const std::string& sku) override { buys.push_back(sku); }
};

class PaymentControllerTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        pay = std::make_shared<PayPlatform>();
        // From here on the controller talks to this platform, so tests read events from pay and
        // not from the fixture's own platform.
        Reg::PlatformAPI = pay;
        world.CreateGameObject("PaymentController")->AddComponent<PaymentController>();
        // The receiver sits on the controller's own object, so it can be fetched only after the
        // component has been added.
        receiver = PaymentController::Instance()->GetComponent<engine::MessageReceiver>();
        Reg::EventDispatcher.AddEventListener(AppEventType::PaymentSuccess,
                                              AppEventListener<AppEvent<std::string>>(this, &PaymentControllerTest::OnPaid));
        Reg::EventDispatcher.AddEventListener(AppEventType::PaymentFailed,
                                              AppEventListener<AppEvent<std::string>>(this, &PaymentControllerTest::OnPaid));
    }
    void OnPaid(AppEvent<std::string>& evt) {
        raised.push_back((evt.Type == AppEventType::PaymentSuccess ? "success " : "fail ") + evt.Data);
    }

    engine::World world;
    std::shared_ptr<PayPlatform> pay;
    engine::MessageReceiver* receiver = nullptr;
    std::vector<std::string> raised;
};

TEST_F(PaymentControllerTest, APurchaseAsksThePhoneAndItsAnswerGoesOutOnce) {
    PaymentController::GotoPayment("coin_pack_5", "shop");
    EXPECT_EQ(pay->buys, std::vector<std::string>{"coin_pack_5"});
    EXPECT_EQ(PaymentController::sku, "coin_pack_5");
    EXPECT_EQ(PaymentController::source, "shop");
    // The answer arrives by method name, with the product as its argument; Receive returns true
    // when it was delivered.
    ASSERT_TRUE(receiver->Receive("PaymentSuccess", "coin_pack_5"));
    EXPECT_EQ(raised, std::vector<std::string>{"success coin_pack_5"});
    ASSERT_FALSE(pay->events.empty());
    EXPECT_EQ(pay->events.back().category + "/" + pay->events.back().action + "/" + pay->events.back().label,
              "pay/success/coin_pack_5");
}

// Purchases started (by product), then the phone's answers ("+" success, "-" failure).
struct PayCase {
    const char* name;
    std::vector<std::string> started;
    std::vector<std::string> answers;
    std::vector<std::string> raised;
};

TEST_F(PaymentControllerTest, OnlyAnswersToAPurchaseUnderWayGoOut) {
    // Purchases are counted per product, and each answer, success or failure, uses up one of them.
    // With coin_pack_2 started twice, two successes go out and the third is dropped. An answer for
    // another product uses up nothing: the stray coin_pack_5 leaves coin_pack_10 waiting for its
    // own answer.
    const std::vector<PayCase> cases{
        {"a failure", {"coin_pack_10"}, {"-coin_pack_10"}, {"fail coin_pack_10"}},
        {"no purchase under way", {}, {"+coin_pack_5", "-coin_pack_5"}, {}},
        {"another product than the one under way", {"coin_pack_10"}, {"+coin_pack_5", "+coin_pack_10"},
         {"success coin_pack_10"}},
        {"a repeated success", {"coin_pack_5"}, {"+coin_pack_5", "+coin_pack_5"}, {"success coin_pack_5"}},
        {"a success after the failure", {"coin_pack_5"}, {"-coin_pack_5", "+coin_pack_5"}, {"fail coin_pack_5"}},
        {"two purchases at once are told apart", {"coin_pack_5", "no_ads_4"}, {"-no_ads_4", "+coin_pack_5"},
         {"fail no_ads_4", "success coin_pack_5"}},
        {"the same product bought twice pays twice", {"coin_pack_2", "coin_pack_2"},
         {"+coin_pack_2", "+coin_pack_2", "+coin_pack_2"}, {"success coin_pack_2", "success coin_pack_2"}},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A purchase left under way by an earlier case would let through an answer that this case
        // expects to be dropped.
        PaymentController::ResetForTests();
        raised.clear();
        for (const std::string& sku : c.started) PaymentController::GotoPayment(sku, "");
        for (const std::string& answer : c.answers) {
            // The sign picks the message and the rest is the product: "-no_ads_4" sends
            // PaymentFailure with "no_ads_4". The message is called PaymentFailure, the event it
            // raises PaymentFailed.
            receiver->Receive(answer[0] == '+' ? "PaymentSuccess" : "PaymentFailure", answer.substr(1));
        }
        EXPECT_EQ(raised, c.raised);
    }
}

TEST_F(PaymentControllerTest, ADroppedAnswerIsLogged) {
    // Created before the answer is sent, so that the log line about the drop falls within the
    // capture.
    engine::LogCapture log;
    PaymentController::GotoPayment("coin_pack_10", "");
    receiver->Receive("PaymentSuccess", "coin_pack_5");
    EXPECT_TRUE(log.Contains("PaymentSuccess('coin_pack_5') dropped: no purchase of it is under way"));
    EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace tamblin
