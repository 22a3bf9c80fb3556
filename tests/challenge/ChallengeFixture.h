#pragma once
// Challenge rounds, headless, on the shipped challenge scenes and dialogs: a run entered as the
// title screen enters it, helpers that end a round, press the dialogs' buttons and step game or
// real time, and the platform of the level tests, which answers which videos are ready.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/dialogs/DialogManager.h"
#include "game/economy/AdViewIDConstants.h"
#include "game/gameplay/Ball.h"
#include "game/levels/ChallengeContinueDialog.h"
#include "game/levels/ChallengeController.h"
#include "game/levels/ChallengeHUD.h"
#include "game/levels/ChallengeRecord.h"
#include "game/levels/ChallengeResultDialog.h"
#include "game/shell/SceneNavigator.h"
#include "levelplay/LevelPlayFixture.h"

namespace tamblin {

// Keeps the real-time events whole: the challenge names a round in the event's action.
class ChallengePlatform : public LevelPlatform {
public:
    std::vector<std::string> realTimeNames;
    void ReportRealTimeEvent(const std::string& category, const std::string& action, const std::string& label) override {
        LevelPlatform::ReportRealTimeEvent(category, action, label);
        realTimeNames.push_back(action);
    }
};

class ChallengeFixture : public LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        challengeDevice = std::make_shared<ChallengePlatform>();
        device = challengeDevice;
        shell = challengeDevice;
        platform = challengeDevice;
        Reg::PlatformAPI = challengeDevice;
        ReadyVideos(true);
    }

    void ReadyVideos(bool ready) {
        for (int id : {AdViewIDConstants::ChallengeContinue, AdViewIDConstants::ChallengeResult}) {
            if (ready) {
                device->readyVideos.insert(id);
            } else {
                device->readyVideos.erase(id);
            }
        }
    }

    // A catalogue of ten chapters; `chapters` replaces the given ones (chapter -> level ids).
    void WriteCatalogue(const std::map<int, std::vector<int>>& chapters) {
        nlohmann::json all = nlohmann::json::array();
        for (int chapter = 1; chapter <= ChallengeRecord::MaxLevelCount; ++chapter) {
            auto it = chapters.find(chapter);
            all.push_back({{"id", chapter}, {"levels", it != chapters.end() ? it->second : std::vector<int>{chapter}}});
        }
        std::ofstream(assets / "Config" / "challenge_levels.json") << nlohmann::json{{"challenge_levels", all}}.dump();
        ChallengeRecord::ResetForTests();
    }
    // Challenge level `fromId`'s file in place as challenge level `toId`.
    void CopyChallenge(int fromId, int toId) {
        std::ifstream in(assets / "Levels" / ("Challenge" + std::to_string(fromId) + ".json"));
        nlohmann::json level = nlohmann::json::parse(in);
        level["id"] = toId;
        std::ofstream(assets / "Levels" / ("Challenge" + std::to_string(toId) + ".json")) << level.dump();
    }

    // Plays `round` of a run as the game does when it gets there, and lets it start.
    ChallengeController* PlayRound(int round) {
        ChallengeRecord::Reset(round);
        EXPECT_TRUE(SceneNavigator::GotoChallengeLevel(round, TransitionType::None));
        return Settle();
    }
    // Lets a load finish and the round start; the round's controller.
    ChallengeController* Settle() {
        RunUntilIdle();
        Frames(1);
        round = world->FindObjectOfType<ChallengeController>();
        EXPECT_NE(round, nullptr) << "no challenge controller in " << ActiveScene();
        return round;
    }

    static ChallengeContinueDialog* ContinueOffer() { return Top<ChallengeContinueDialog>(); }
    static ChallengeResultDialog* ResultPage() { return Top<ChallengeResultDialog>(); }
    template <class D>
    static D* Top() {
        const auto& dialogs = DialogManager::Instance().Dialogs();
        return dialogs.empty() ? nullptr : dynamic_cast<D*>(dialogs.back());
    }
    static void CloseDialogs() {
        for (DialogBase<>* dialog : DialogManager::Instance().Dialogs()) dialog->CloseImmediate();
    }
    // A finger drawn from `from` to `to` (world units) over a few frames.
    void DrawStroke(engine::Vec2 from, engine::Vec2 to) {
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        auto screen = [camera](engine::Vec2 p) {
            const engine::Vec3 s = camera->WorldToScreenPoint({p.x, p.y, 0.0f});
            return engine::Vec2{s.x, s.y};
        };
        constexpr int kSteps = 12;
        world->input().QueueTouch(0, engine::TouchPhase::Began, screen(from));
        Frames(1);
        for (int i = 1; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            world->input().QueueTouch(0, engine::TouchPhase::Moved, screen({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
            Frames(1);
        }
        world->input().QueueTouch(0, engine::TouchPhase::Ended, screen(to));
        Frames(1);
    }
    void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
        Frames(1);
    }

    int Reported(const std::string& action, const std::string& label) const {
        return static_cast<int>(std::count_if(device->events.begin(), device->events.end(), [&](const auto& e) {
            return e.category == "challenge" && e.action == action && e.label == label;
        }));
    }
    int Reported(const std::string& action) const {
        return static_cast<int>(std::count_if(device->events.begin(), device->events.end(),
                                              [&](const auto& e) { return e.category == "challenge" && e.action == action; }));
    }

    std::shared_ptr<ChallengePlatform> challengeDevice;
    ChallengeController* round = nullptr;
};

}  // namespace tamblin
