#pragma once
// A world with the desktop platform installed and persistent receivers that note every message
// they take, and every Update, with the frame it came in.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/TempDataDir.h"
#include "engine/core/World.h"
#include "engine/messaging/MessageReceiver.h"
#include "game/core/Reg.h"
#include "game/shell/ProcessState.h"
#include "host/DesktopPlatform.h"

namespace tamblin::testing {

// One line per happening: "<frame> <object>.<method>(<argument>)" or "<frame> update".
using Happenings = std::vector<std::string>;

class UpdateNoter : public engine::Component {
public:
    explicit UpdateNoter(Happenings& out) : out_(out) {}
    void Update() override;

private:
    Happenings& out_;
};

class HostFixture : public ::testing::Test {
protected:
    HostFixture() { ProcessState::ResetForTests(); }
    ~HostFixture() override {
        platform.reset();
        ProcessState::ResetForTests();
    }

    static host::HostOptions Headless() {
        host::HostOptions o;
        o.headless = true;
        o.adFrames = 10;
        return o;
    }
    void Start(host::HostOptions options = Headless());
    // A persistent object `name` whose receiver notes each of `methods`.
    void Receive(const std::string& name, const std::vector<std::string>& methods);
    // The happenings that are messages, without their frames.
    std::vector<std::string> Messages() const;
    // Every message noted came before the Update of its own frame.
    ::testing::AssertionResult DeliveredAtFrameStart() const;
    host::DesktopHost& host() { return platform->host(); }
    IPlatformAPI& api() { return *Reg::PlatformAPI; }

    TempDataDir data;
    engine::World world;
    std::unique_ptr<host::DesktopPlatform> platform;
    Happenings happenings;
};

}  // namespace tamblin::testing
