#pragma once
// Starts purchases on the phone's side and turns its answers into events (PaymentSuccess,
// PaymentFailed, with the product identifier). It lives on the process-wide object of its name
// (`Prefabs/PaymentController`), which takes the phone side's "PaymentSuccess" and
// "PaymentFailure" messages. Only an answer to a purchase under way goes out, once: an answer
// for a product nobody is buying, or a second answer to one purchase, is logged and dropped.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tamblin {

class PaymentController : public engine::Component {
public:
    static PaymentController* Instance() { return instance_; }

    // The last purchase started.
    static inline std::string sku;
    static inline std::string source;

    // Sets the instance and takes the messages of the object's MessageReceiver (added when missing).
    void Awake() override;
    void OnDestroy() override;
    void OnInit() {}

    // Remembers the purchase and asks the phone's side to run it.
    static void GotoPayment(const std::string& sku, const std::string& source);
    // The phone side's answers; the argument is the product identifier.
    static void PaymentSuccess(const std::string& msg);
    static void PaymentFailure(const std::string& msg);

    // For tests: no purchase is under way.
    static void ResetForTests();

private:
    // Takes one purchase of that product off those under way; false, logged, when there is none.
    static bool Settle(const char* message, const std::string& product);

    static inline PaymentController* instance_ = nullptr;
    static inline std::vector<std::string> underWay_;
};

}  // namespace tamblin
