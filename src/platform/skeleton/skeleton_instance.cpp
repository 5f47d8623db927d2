/*
 * Keeps a skeleton and its animation state built on the same data and replaced as a pair. Advance
 * updates the state, applies it, then computes world transforms, each step using the result of the
 * one before.
 */
#include "platform/skeleton/skeleton_instance.h"

#include "platform/core/log.h"

namespace engine {

SkeletonInstance::SkeletonInstance() {
    Initialize(std::shared_ptr<const SkeletonData>());
}

bool SkeletonInstance::Initialize(std::string_view dataName) {
    auto data = SkeletonData::Get(dataName);
    Initialize(data);
    return data != nullptr;
}

void SkeletonInstance::Initialize(std::shared_ptr<const SkeletonData> data) {
    // The state goes first: its retired entries may still be referenced by nobody but it.
    state_ = std::make_unique<AnimationState>(data);
    // The move has to come last: the state above needs its own copy of the pointer.
    skeleton_ = std::make_unique<Skeleton>(std::move(data));
}

void SkeletonInstance::Advance(float seconds) {
    state_->Update(seconds);
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonInstance::WakeUp(const std::string& dataName, const std::string& skin,
                              const std::string& animation, bool loop) {
    if (!dataName.empty() && !valid()) Initialize(dataName);
    if (!skin.empty() && !skeleton_->SetSkin(skin))
        Log::Warning("[Skeleton] No skin " + skin + " in skeleton " + dataName);
    skeleton_->SetSlotsToSetupPose();
    if (!animation.empty()) state_->SetAnimation(0, animation, loop);
    // Zero seconds adds no time but still poses the skeleton, so it can be drawn before the first
    // Update.
    Advance(0);
}

}  // namespace engine
