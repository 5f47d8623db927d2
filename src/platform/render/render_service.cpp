/*
 * Keeps non-owning lists of cameras and drawables, plus overlays held sorted on insertion so that
 * readers can walk them as they stand.
 */
#include "platform/render/render_service.h"

#include <algorithm>

namespace engine {

void RenderService::AddCamera(Camera* camera) {
    cameras_.push_back(camera);
}

void RenderService::RemoveCamera(Camera* camera) {
    std::erase(cameras_, camera);
}

uint64_t RenderService::AddDrawable(WorldDrawable* drawable) {
    drawables_.push_back(drawable);
    return nextSequence_++;
}

void RenderService::RemoveDrawable(WorldDrawable* drawable) {
    // Removes the first match alone; an unregistered drawable is ignored.
    auto it = std::find(drawables_.begin(), drawables_.end(), drawable);
    if (it == drawables_.end()) return;
    // Order does not matter here: the renderer sorts every frame.
    *it = drawables_.back();
    drawables_.pop_back();
}

int RenderService::AddOverlay(int order, std::function<void(RenderDevice&)> draw) {
    const int handle = nextOverlay_++;
    // Lands after entries of equal order, so ties keep insertion order: adding 10 to 0, 10, 20
    // puts it just before 20.
    auto pos = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                                [](int o, const Overlay& ov) { return o < ov.order; });
    overlays_.insert(pos, Overlay{handle, order, std::move(draw)});
    return handle;
}

void RenderService::RemoveOverlay(int handle) {
    std::erase_if(overlays_, [handle](const Overlay& o) { return o.handle == handle; });
}

}  // namespace engine
