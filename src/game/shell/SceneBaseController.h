#pragma once
// Base of every screen's controller: registers with the scene manager when the screen starts,
// hands the back key to the dialogs first and then to GoBack, and is disposed before the next
// scene loads.

#include <functional>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace tamblin {

class SceneBaseController : public engine::Component {
public:
    // Registers this controller as the scene manager's current one, when there is a scene manager.
    virtual void Initialize();
    // Overrides call the base first.
    void Start() override;
    // The back key, when it went down this frame, goes to OnEscape.
    void Update() override;
    // Ignored while a scene loads or without a scene manager; an open dialog takes it first;
    // otherwise tracked as (scene name, "backkey") and handed to GoBack.
    virtual void OnEscape();
    virtual void GoBack();
    // Called by the scene manager on the controller being left, before the next load starts.
    virtual void Dispose() {}

    // Waits one frame; the scene manager runs it on the new scene's controller after a load.
    engine::Routine StartAsyncAction();

    // The dialog stack's answer to the back key: true when a dialog took it. Set by the dialog
    // manager; without one, no dialog ever takes the key.
    static void SetDialogBackKeyHandler(std::function<bool()> handler);

private:
    static inline std::function<bool()> dialogBackKey_;
};

}  // namespace tamblin
