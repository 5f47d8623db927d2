#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/particle_hit.h"

namespace engine {

class Camera;
class RenderDevice;
class WorldDrawable;

// Per-engine lists of what the renderer draws: cameras, world drawables and overlays.
class RenderService final : public EngineService {
  public:
    struct Overlay {
        int handle;
        int order;
        std::function<void(RenderDevice&)> draw;
    };

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }

    // Returns the drawable's creation sequence.
    uint64_t AddDrawable(WorldDrawable* drawable);
    void RemoveDrawable(WorldDrawable* drawable);
    const std::vector<WorldDrawable*>& drawables() const { return drawables_; }

    int AddOverlay(int order, std::function<void(RenderDevice&)> draw);
    void RemoveOverlay(int handle);
    // Overlays by order, then by when they were added.
    const std::vector<Overlay>& overlays() const { return overlays_; }

    // The query particle systems ask about collisions unless they carry their own (the physics
    // module installs one). Empty: particles pass through everything.
    ParticleCollisionQuery particleCollisionQuery;
    // Seeds for particle systems that set none: the same sequence in every fresh engine.
    uint32_t NextParticleSeed() { return nextParticleSeed_++; }

  private:
    uint32_t nextParticleSeed_ = 1;
    std::vector<Camera*> cameras_;
    std::vector<WorldDrawable*> drawables_;
    std::vector<Overlay> overlays_;
    uint64_t nextSequence_ = 1;
    int nextOverlay_ = 1;
};

}  // namespace engine
