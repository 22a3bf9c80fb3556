/*
 * Plays one clip at a time on its object. Triggers only queue names; the next update starts the
 * clip, which records the object's current transform as the rest pose. Later updates advance the
 * clock and set rest pose plus sample afresh, so errors do not build up over frames, and outside
 * changes to the transform are overwritten while a clip plays.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"

namespace engine {

std::shared_ptr<const AnimationClip> Animator::Find(const std::string& name) {
    for (const std::string& path : clips) {
        auto clip = AnimationClip::Load(path);
        if (clip && clip->name == name) return clip;
    }
    // Each missing name is warned about once per animator, however often it is triggered.
    if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        reported_.push_back(name);
        Log::Warning("Animator on '{0}' has no clip '{1}'", gameObject().name, name);
    }
    return nullptr;
}

void Animator::SetTrigger(const std::string& name) { pending_.push_back(name); }

void Animator::ResetTrigger(const std::string& name) { std::erase(pending_, name); }

std::string Animator::currentClip() const { return playing_ ? playing_->name : std::string(); }

void Animator::Play(const std::string& name) {
    auto clip = Find(name);
    // An unknown name leaves the running clip untouched.
    if (!clip) return;
    Transform& t = transform();
    if (playing_) {
        // A clip cut off mid-way: the new one starts from the old one's rest pose, not from its middle.
        t.SetLocalPosition(restPosition_);
        t.SetLocalRotation(restRotation_);
        t.SetLocalScale(restScale_);
        for (auto& [sprite, alpha] : restAlphas_) {
            if (sprite) sprite->SetColor(sprite->color().WithAlpha(alpha));
        }
    }
    // Must follow the restore above, or the old clip's offset would become part of the new rest
    // pose.
    restPosition_ = t.localPosition();
    restRotation_ = t.localRotation();
    restScale_ = t.localScale();
    restAlphas_.clear();
    if (clip->animatesAlpha()) {
        for (SpriteRenderer* s : gameObject().GetComponentsInChildren<SpriteRenderer>(true)) restAlphas_.push_back({s, s->color().a});
    }
    playing_ = clip;
    time_ = 0.0f;
    Apply(0.0f);
}

void Animator::Apply(float time) {
    if (!playing_) return;
    AnimationPose pose = playing_->Sample(time);
    Transform& t = transform();
    t.SetLocalPosition(restPosition_ + Vec3(pose.offset));
    t.SetLocalRotation(restRotation_ + pose.rotation);
    t.SetLocalScale({restScale_.x * pose.scale.x, restScale_.y * pose.scale.y, restScale_.z});
    for (auto& [sprite, alpha] : restAlphas_) {
        if (sprite) sprite->SetColor(sprite->color().WithAlpha(alpha * pose.alpha));
    }
}

void Animator::Start() {
    if (!startClip.empty()) Play(startClip);
}

void Animator::Update() {
    if (!pending_.empty()) {
        // The latest trigger wins and the others are dropped. The name is copied because clearing
        // the list destroys the original.
        std::string name = pending_.back();
        pending_.clear();
        Play(name);
        return;
    }
    if (!playing_) return;
    time_ += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (time_ < playing_->duration) {
        Apply(time_);
        return;
    }
    if (playing_->loop) {
        // Keeps the overshoot so the loop holds its pace: with duration 0.4, time 0.5 goes on at
        // 0.1.
        time_ = std::fmod(time_, playing_->duration);
        Apply(time_);
        return;
    }
    // The clock has usually run past the end, so the end pose is set exactly. It stays on the
    // object and becomes the rest pose of the next clip.
    Apply(playing_->duration);
    // Read before the clip is released; the object is switched off last, when the animator has
    // already stopped.
    bool deactivate = playing_->deactivateAtEnd;
    playing_ = nullptr;
    restAlphas_.clear();
    if (deactivate) gameObject().SetActive(false);
}

}  // namespace engine
