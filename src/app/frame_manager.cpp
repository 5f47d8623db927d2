#include "app/frame_manager.h"

#include "platform/core/log.h"

namespace game {

void FrameManager::Awake() {
    // Replaces the single-instance registration: the manager of the scene is found by lookup.
    lstFrameReleases.clear();
    if (firstFrame.Prefab()) {
        if (FrameBase* frame = Create(*firstFrame.Prefab())) frame->Show(nullptr);
    }
}

FrameBase* FrameManager::Create(const engine::Template& prefab) {
    engine::GameObject* object = engine::Instantiate(prefab, transform());
    FrameBase* frame = object ? object->GetComponent<FrameBase>() : nullptr;
    if (!frame) {
        engine::Log::Error("[FrameManager] The template builds no frame\n <content>: " + prefab.name());
        if (object) engine::Destroy(object);
        return nullptr;
    }
    frame->Init(this);
    lstFrameReleases.push_back(frame);
    return frame;
}

FrameBase* FrameManager::GetFrameTop() const {
    const auto frames = gameObject()->GetComponentsInChildren<FrameBase>(false);
    return frames.empty() ? nullptr : frames.back();
}

}  // namespace game
