#pragma once
// The shipped level interface in a dialog-ready world, with a line painter to charge, a platform
// that also keeps its toasts, a catalogue of two levels (id 7 with thresholds 100/250/500, id 8
// with none listed) and a probe of the events the interface raises.

#include <memory>
#include <string>
#include <vector>

#include "dialogs/DialogFixture.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "game/gameplay/GameplayComponents.h"
#include "game/gameplay/LevelUI.h"
#include "game/gameplay/PhysicsLinePainter.h"
#include "game/gameplay/StarProgressBar.h"

namespace tamblin {

class HudPlatform : public DialogPlatform {
public:
    std::vector<std::string> toasts;
    void ShowToastAndroid(const std::string& msg) override { toasts.push_back(msg); }
};

// Every GamePause, Restart and UsingHint raised, in order ("UsingHint:true").
struct HudEvents {
    std::vector<std::string> seen;
    void Pause(AppEvent<>&) { seen.push_back("GamePause"); }
    void Restart(AppEvent<>&) { seen.push_back("Restart"); }
    void Hint(AppEvent<bool>& e) { seen.push_back(e.Data ? "UsingHint:true" : "UsingHint:false"); }
};

class HudFixture : public DialogFixture {
protected:
    static constexpr int kListedLevel = 7;    // thresholds 100, 250, 500
    static constexpr int kUnlistedLevel = 8;  // no thresholds: the defaults

    void SetUp() override {
        DialogFixture::SetUp();
        hud = std::make_shared<HudPlatform>();
        platform = hud;
        Reg::PlatformAPI = hud;
        RegisterGameplayComponents();
        UseCatalogue({{"levels", {{{"id", kListedLevel}, {"star_config", {100, 250, 500}}}, {{"id", 2}, {"star_config", nlohmann::json::array()}}}},
                      {"chapters", {{{"id", 101}, {"name", "One"}, {"unlock_next_condition", 0},
                                     {"levels", {1, 2, 3, 4, 5, 6, kListedLevel, kUnlistedLevel}}}}}});
        Reg::EventDispatcher.AddEventListener(AppEventType::GamePause, AppEventListener<AppEvent<>>(&events, &HudEvents::Pause));
        Reg::EventDispatcher.AddEventListener(AppEventType::Restart, AppEventListener<AppEvent<>>(&events, &HudEvents::Restart));
        Reg::EventDispatcher.AddEventListener(AppEventType::UsingHint, AppEventListener<AppEvent<bool>>(&events, &HudEvents::Hint));
        painter = world->CreateGameObject("Painter")->AddComponent<PhysicsLinePainter>();
        painter->Initialize(PhysicsLinePainter::kUnlimitedInk);
        engine::GameObject* root = engine::Prefabs::Instantiate("Prefabs/LevelUI");
        ASSERT_NE(root, nullptr);
        ui = root->GetComponent<LevelUI>();
        ASSERT_NE(ui, nullptr);
        Frames(1);
    }

    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        DialogFixture::TearDown();
    }

    // Sets the interface up for a level and lets the widgets lay out.
    void SetUpLevel(int levelId, int levelOrder) {
        ui->SetupUIElements(levelId, levelOrder, false);
        Frames(1);
    }
    // Passes the levels before `order` so the solution sheet counts as active from level order 5.
    static void PassLevels(int count) {
        for (int order = 1; order <= count; ++order) GameRecord::Win(order);
    }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button && button->gameObject().activeInHierarchy(); }
    int FilledMarks() const {
        int n = 0;
        for (const auto& mark : ui->starProgressBar->filledStarImages) n += mark->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    // Seconds of real time, one 1/60 s frame at a time.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    std::shared_ptr<HudPlatform> hud;
    HudEvents events;
    PhysicsLinePainter* painter = nullptr;
    LevelUI* ui = nullptr;
};

}  // namespace tamblin
