/*
 * Holds at most one purchase, from Start until Answer clears it and reports the outcome. The
 * answer comes from a button or, when one is preset, from the next Tick.
 */
#include "host/PurchaseDialog.h"

#include "engine/log/Log.h"

namespace tamblin::host {

PurchaseDialog::PurchaseDialog(const HostOptions& options, HostSend send,
                               std::function<void(const std::string&)> bought)
    : autoAnswer_(!options.purchase.empty() ? options.purchase : options.headless ? "ok" : ""),
      send_(std::move(send)),
      bought_(std::move(bought)) {}

void PurchaseDialog::Start(const std::string& sku) {
    // A second request fails at once under its own name, and the first stays open.
    if (sku_) {
        engine::Log::Warning("Purchase of '{0}' refused: '{1}' is under way", sku, *sku_);
        send_(PaymentObject, "PaymentFailure", sku);
        return;
    }
    sku_ = sku;
    engine::Log::Info("Demo purchase of '{0}' asked", sku);
}

void PurchaseDialog::Confirm() {
    if (sku_) Answer(true);
}

void PurchaseDialog::Cancel() {
    if (sku_) Answer(false);
}

void PurchaseDialog::Tick() {
    if (sku_ && !autoAnswer_.empty()) Answer(autoAnswer_ == "ok");
}

std::string PurchaseDialog::Text() const {
    return sku_ ? "Buy '" + *sku_ + "'? This is a demo purchase: no money is charged." : "";
}

void PurchaseDialog::Answer(bool success) {
    std::string sku = *sku_;
    // Cleared before the callbacks run, so a purchase started from one of them is not refused as
    // under way.
    sku_.reset();
    engine::Log::Info("Demo purchase of '{0}' {1}", sku, success ? "succeeded" : "failed");
    // Runs before the success message, so its effects are in place when that is sent.
    if (success) bought_(sku);
    send_(PaymentObject, success ? "PaymentSuccess" : "PaymentFailure", sku);
}

}  // namespace tamblin::host
