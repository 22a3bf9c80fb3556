/*
 * Keeps a static list of product identifiers whose purchases await an answer, and lets an answer
 * through only by taking its entry off that list. Awake subscribes to the two platform messages;
 * each one goes through Settle before it becomes an event and an analytics report. The list is
 * static, so it does not depend on a component instance.
 */
#include "game/economy/PaymentController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/messaging/MessageReceiver.h"
#include "game/core/Reg.h"
#include "game/dialogs/Analytics.h"
#include "game/shell/IPlatformAPI.h"

namespace tamblin {

void PaymentController::Awake() {
    instance_ = this;
    auto* receiver = GetComponent<engine::MessageReceiver>();
    if (!receiver) receiver = gameObject().AddComponent<engine::MessageReceiver>();
    receiver->On("PaymentSuccess", [](const std::string& argument) { PaymentSuccess(argument); });
    receiver->On("PaymentFailure", [](const std::string& argument) { PaymentFailure(argument); });
}

void PaymentController::OnDestroy() {
    // Clears the pointer only for the current instance, so destroying an older component leaves a
    // newer one registered.
    if (instance_ == this) instance_ = nullptr;
}

void PaymentController::GotoPayment(const std::string& product, const std::string& from) {
    sku = product;
    source = from;
    // Each purchase started waits for its own answer, so two at once are told apart by product.
    underWay_.push_back(product);
    if (Reg::PlatformAPI) Reg::PlatformAPI->BuyCoin(product);
}

void PaymentController::PaymentSuccess(const std::string& msg) {
    if (!Settle("PaymentSuccess", msg)) return;
    Reg::EventDispatcher.DispatchEventWith(AppEventType::PaymentSuccess, msg);
    analytics::Report("pay", "success", msg);
}

void PaymentController::PaymentFailure(const std::string& msg) {
    if (!Settle("PaymentFailure", msg)) return;
    Reg::EventDispatcher.DispatchEventWith(AppEventType::PaymentFailed, msg);
    analytics::Report("pay", "fail", msg);
}

bool PaymentController::Settle(const char* message, const std::string& product) {
    // Equal products have an entry each and one answer removes one: with two purchases of the same
    // pack, the first answer leaves one waiting.
    auto found = std::find(underWay_.begin(), underWay_.end(), product);
    if (found == underWay_.end()) {
        engine::Log::Warning("{0}('{1}') dropped: no purchase of it is under way", message, product);
        return false;
    }
    underWay_.erase(found);
    return true;
}

void PaymentController::ResetForTests() {
    underWay_.clear();
    sku.clear();
    source.clear();
}

}  // namespace tamblin
