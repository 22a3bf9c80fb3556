/*
 * Keeps one ordered log, happenings, which the Update noter and the message receivers both append
 * to, so that an entry's position shows whether a message came before or after a frame's Update.
 */
#include "HostFixture.h"

#include <fmt/format.h>

#include "game/shell/IPlatformAPI.h"

namespace tamblin::testing {

void UpdateNoter::Update() { out_.push_back(fmt::format("{0} update", engine::World::Current().clock().frameCount())); }

void HostFixture::Start(host::HostOptions options) {
    platform = std::make_unique<host::DesktopPlatform>(world, std::move(options));
    world.CreateGameObject("updates")->AddComponent<UpdateNoter>(happenings);
}

void HostFixture::Receive(const std::string& name, const std::vector<std::string>& methods) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->SetPersistent(true);
    auto* receiver = go->AddComponent<engine::MessageReceiver>();
    for (const std::string& method : methods) {
        // Captures name and method by value, because the handler runs after Receive's arguments
        // are gone.
        receiver->On(method, [this, name, method](const std::string& argument) {
            happenings.push_back(
                fmt::format("{0} {1}.{2}({3})", world.clock().frameCount(), name, method, argument));
        });
    }
}

std::vector<std::string> HostFixture::Messages() const {
    std::vector<std::string> out;
    for (const std::string& h : happenings) {
        // Messages end in ")", so an argument containing " update" is not dropped.
        if (h.ends_with(" update")) continue;
        out.push_back(h.substr(h.find(' ') + 1));
    }
    return out;
}

::testing::AssertionResult HostFixture::DeliveredAtFrameStart() const {
    for (std::size_t i = 0; i < happenings.size(); ++i) {
        if (happenings[i].ends_with(" update")) continue;
        std::string frame = happenings[i].substr(0, happenings[i].find(' '));
        // Looks only at earlier entries and compares whole lines, so "7 update" does not match "17
        // update".
        for (std::size_t j = 0; j < i; ++j) {
            if (happenings[j] == frame + " update") {
                return ::testing::AssertionFailure() << "'" << happenings[i] << "' came after that frame's Update";
            }
        }
    }
    // A log without messages also succeeds.
    return ::testing::AssertionSuccess();
}

}  // namespace tamblin::testing
