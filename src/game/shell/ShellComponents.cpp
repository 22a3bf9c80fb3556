/*
 * Fills the registry through which scene and prefab files find component types, directly for some
 * and by delegation for the menu, challenge and economy groups. Where an asset also sets a member,
 * a FieldBinder lambda ties the field's name in the file to that member. The quoted names are the
 * contract with the asset files: a C++ class can be renamed freely, but changing a string here
 * breaks the files that use it.
 */
#include "game/shell/ShellComponents.h"

#include "engine/render/SortingLayers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MiscManager.h"
#include "game/economy/EconomyComponents.h"
#include "game/gameplay/StarCounter.h"
#include "game/levels/ChallengeComponents.h"
#include "game/levels/MenuComponents.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutOutTransition.h"
#include "game/shell/DontDestroyLoader.h"
#include "game/shell/FlashTransition.h"
#include "game/shell/SceneManager.h"
#include "game/shell/SplashController.h"

namespace tamblin {

namespace {

// Above the screens' own layers.
constexpr int TransitionSortingLayer = 100;

}  // namespace

void ShellComponents::Register() {
    using engine::ComponentRegistry;
    using engine::FieldBinder;
    ComponentRegistry::Register<SceneManager>("SceneManager");
    AudioManager::RegisterType();
    ComponentRegistry::Register<MiscManager>("MiscManager");
    ComponentRegistry::Register<DontDestroyLoader>(
        "DontDestroyLoader", [](FieldBinder<DontDestroyLoader>& b) { b.Field("templates", &DontDestroyLoader::templates); });
    ComponentRegistry::Register<SplashController>("SplashController");
    // The name comes from TransitionBase, so the definition and the transitions share one
    // constant.
    engine::SortingLayers::Define(TransitionBase::SortingLayerName, TransitionSortingLayer);
    ComponentRegistry::Register<FlashTransition>(
        "FlashTransition", [](FieldBinder<FlashTransition>& b) { b.Field("targetImage", &FlashTransition::targetImage); });
    ComponentRegistry::Register<CutOutTransition>(
        "CutOutTransition", [](FieldBinder<CutOutTransition>& b) { b.Field("maskImage", &CutOutTransition::maskImage); });
    // These groups register their own types, so their components need no line here.
    MenuComponents::Register();
    ChallengeComponents::Register();
    EconomyComponents::Register();
    ComponentRegistry::Register<StarCounter>(
        "StarCounter", [](FieldBinder<StarCounter>& b) { b.Field("countText", &StarCounter::countText); });
}

}  // namespace tamblin
