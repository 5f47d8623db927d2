#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/frame_base.h"
#include "app/frame_template.h"
#include "framework/singleton.h"
#include "platform/core/template.h"

namespace game {

// The frames of one scene: creates them from templates on first use, keeps them for reuse and
// brings a pushed frame to the front. Found by lookup; a second manager in a scene stays.
class FrameManager final : public Singleton<FrameManager> {
  public:
    // Created and shown at wake-up (authored; may be empty).
    FrameTemplate firstFrame;
    // The frames that can be pushed (authored).
    std::vector<FrameTemplate> lstFrameCollectes;
    // The frames created so far, in creation order.
    std::vector<FrameBase*> lstFrameReleases;

    // The created F, else a new copy of the first template that builds an F (not shown), else null.
    template <class F>
    F* GetFrame();
    // GetFrame<F>, then pushOption(f), f->Show(onCompleted) and f drawn above the other frames.
    // Null (nothing shown) when there is no F.
    template <class F>
    F* Push(std::function<void(F*)> pushOption = nullptr, std::function<void()> onCompleted = nullptr);
    // The last active frame below the manager, in hierarchy order; null when none.
    FrameBase* GetFrameTop() const;
    // Push by name: the created frame of that name, else the template of that name (the name
    // it was registered under); null when neither exists.
    FrameBase* PushByName(std::string_view name);
    // The frame of that name is pushed, once, by the next manager of a scene that has it, after
    // that scene's first frame (above what the scene opens by itself). Empty clears it.
    static void OpenOnce(std::string name);

    void Awake() override;
    void LateUpdate() override;

  private:
    // Builds the template as the last child of the manager's object and registers the frame.
    FrameBase* Create(const engine::Template& prefab);
    static std::string& PendingOpen();

    bool pendingChecked = false;
};

template <class F>
F* FrameManager::GetFrame() {
    for (FrameBase* frame : lstFrameReleases) {
        if (F* f = dynamic_cast<F*>(frame)) return f;
    }
    for (const FrameTemplate& t : lstFrameCollectes) {
        if (!t.Prefab() || !t.Builds<F>()) continue;
        return dynamic_cast<F*>(Create(*t.Prefab()));
    }
    return nullptr;
}

template <class F>
F* FrameManager::Push(std::function<void(F*)> pushOption, std::function<void()> onCompleted) {
    F* f = GetFrame<F>();
    if (!f) return nullptr;
    if (pushOption) pushOption(f);
    f->Show(std::move(onCompleted));
    f->transform()->SetAsLastSibling();
    return f;
}

}  // namespace game
