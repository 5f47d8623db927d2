/*
 * Builds frames from templates under the manager's object and keeps them in one list that later
 * lookups search before building anything new. A name left through OpenOnce waits in a static
 * string shared by all managers until a LateUpdate finds or pushes that frame.
 */
#include "app/frame_manager.h"

#include "platform/core/log.h"
#include "platform/core/process_state.h"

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
    // The frame must sit on the template's root object. Otherwise the object just built is
    // destroyed again, so no stray child stays below the manager, and callers get null.
    if (!frame) {
        engine::Log::Error("[FrameManager] The template builds no frame\n <content>: " + prefab.name());
        if (object) engine::Destroy(object);
        return nullptr;
    }
    frame->Init(this);
    lstFrameReleases.push_back(frame);
    return frame;
}

std::string& FrameManager::PendingOpen() {
    static std::string name;
    return name;
}

namespace {
// Static state would carry a pending name over a process-state reset, so an empty name is
// registered to clear it.
[[maybe_unused]] const bool kPendingResetWithTheProcess =
    engine::ProcessState::RegisterReset([] { FrameManager::OpenOnce({}); });
}  // namespace

void FrameManager::OpenOnce(std::string name) {
    PendingOpen() = std::move(name);
}

void FrameManager::LateUpdate() {
    if (pendingChecked) return;
    // Each manager looks at the pending name only once, in its first LateUpdate, so a name set
    // later waits for another manager.
    pendingChecked = true;
    std::string& pending = PendingOpen();
    if (pending.empty()) return;
    for (FrameBase* frame : lstFrameReleases) {
        // The scene's first frame is already up; it counts as opened.
        if (frame->FrameName() == pending) {
            pending.clear();
            return;
        }
    }
    // The name is cleared only on success; a manager without that frame leaves it for a later
    // scene's manager.
    if (PushByName(pending)) pending.clear();
}

FrameBase* FrameManager::PushByName(std::string_view name) {
    FrameBase* f = nullptr;
    // There is no break, so among created frames of the same name the newest wins, whereas
    // GetFrame takes the oldest match.
    for (FrameBase* frame : lstFrameReleases)
        if (frame->FrameName() == name) f = frame;
    if (!f) {
        for (const FrameTemplate& t : lstFrameCollectes) {
            if (t.Prefab() && t.Prefab()->name() == name) {
                f = Create(*t.Prefab());
                break;
            }
        }
    }
    if (!f) return nullptr;
    f->Show(nullptr);
    // The last sibling is drawn on top, so a reused frame also moves in front of frames created
    // after it.
    f->transform()->SetAsLastSibling();
    return f;
}

FrameBase* FrameManager::GetFrameTop() const {
    const auto frames = gameObject()->GetComponentsInChildren<FrameBase>(false);
    return frames.empty() ? nullptr : frames.back();
}

}  // namespace game
