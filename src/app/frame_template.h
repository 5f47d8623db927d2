#pragma once

namespace engine {
class Template;
}

namespace game {

// A frame template with the type of the frame it builds, so that a manager can tell which
// template makes an F without building it.
class FrameTemplate {
  public:
    FrameTemplate() = default;
    // The template `prefab` builds a root object carrying a Frame.
    template <class Frame>
    static FrameTemplate Of(const engine::Template& prefab) {
        FrameTemplate t;
        t.prefab = &prefab;
        t.probe = [] { throw static_cast<Frame*>(nullptr); };
        return t;
    }

    const engine::Template* Prefab() const { return prefab; }
    // True when the frame built is an F (the type itself or a subtype). A typed null pointer
    // caught as F* is the one base-class test that needs no object; it runs only when a frame is
    // first created.
    template <class F>
    bool Builds() const {
        if (!probe) return false;
        try {
            probe();
        } catch (F*) {
            return true;
        } catch (...) {
        }
        return false;
    }

  private:
    const engine::Template* prefab = nullptr;
    void (*probe)() = nullptr;
};

}  // namespace game
