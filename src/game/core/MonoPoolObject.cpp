/*
 * Parks a returned element inactive and without a parent, so a revived one must be attached again
 * through SetParent. The rectangle found in OnInit stays cached between uses, until OnDispose.
 */
#include "game/core/MonoPoolObject.h"

#include "engine/ui/RectTransform.h"

namespace tamblin {

void MonoPoolObject::OnInit() { myRectTransform = GetComponent<engine::RectTransform>(); }

void MonoPoolObject::OnRevive(bool autoActive) {
    if (autoActive) gameObject().SetActive(true);
}

void MonoPoolObject::OnDispose() { myRectTransform = nullptr; }

void MonoPoolObject::OnKill() {
    gameObject().SetActive(false);
    gameObject().SetParent(nullptr);
}

void MonoPoolObject::SetParent(engine::GameObject* parent) { gameObject().SetParent(parent, false); }

}  // namespace tamblin
