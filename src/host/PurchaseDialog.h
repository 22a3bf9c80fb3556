#pragma once
// The desktop's purchase flow: a confirm dialog for a demo purchase (no money changes hands)
// that answers with the payment success or failure message carrying the product id.

#include <functional>
#include <optional>
#include <string>

#include "host/HostMessages.h"
#include "host/HostOptions.h"

namespace tamblin::host {

class PurchaseDialog {
public:
    static constexpr const char* Title = "demo purchase";

    // `bought` hears of every successful purchase.
    PurchaseDialog(const HostOptions& options, HostSend send, std::function<void(const std::string& sku)> bought);

    // Opens the dialog; while one is open, a second purchase fails at once.
    void Start(const std::string& sku);
    void Confirm();
    void Cancel();
    // Answers on the frame after the start when told how to on the command line (or headless).
    void Tick();

    const std::optional<std::string>& pendingSku() const { return sku_; }
    std::string Text() const;

private:
    void Answer(bool success);

    std::string autoAnswer_;
    HostSend send_;
    std::function<void(const std::string&)> bought_;
    std::optional<std::string> sku_;
};

}  // namespace tamblin::host
