/*
 * Draws one frame in two passes: the sorted world drawables through the main camera, then the
 * overlays on top. The sprite library is prepared first, so textures are in place before anything
 * draws. Both passes run between BeginRender and EndRender. The overlay functions forward to the
 * current engine's RenderService, while the drawable count is one value shared by all engines.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/draw_context.h"
#include "platform/render/render_device.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_library.h"
#include "platform/render/world_drawable.h"

namespace engine {

namespace {
int drawnLastFrame = 0;

struct SortKey {
    int layer, order;
    float z;
    uint64_t sequence;
    WorldDrawable* drawable;
};
}  // namespace

void Renderer::RenderFrame(RenderDevice& device) {
    SpriteLibrary::Prepare(device);
    // Zeroed up front, so a frame without an engine or a camera reports 0.
    drawnLastFrame = 0;
    if (!Engine::Exists()) {
        device.Clear(Color::Black());
        return;
    }
    Engine& engine = Engine::Current();
    // Moving bodies show their drawn (interpolated) poses while the frame is drawn.
    engine.BeginRender();
    RenderService& service = engine.GetService<RenderService>();
    Camera* camera = Camera::main();
    device.SetClipRect(nullptr);
    if (!camera) {
        device.Clear(Color::Black());
    } else {
        camera->SetTargetSize(device.width(), device.height());
        device.Clear(camera->backgroundColor);
        std::vector<SortKey> keys;
        keys.reserve(service.drawables().size());
        for (WorldDrawable* d : service.drawables()) {
            if (!d->isActiveAndEnabled()) continue;
            keys.push_back(
                {d->sortingLayer, d->sortingOrder, d->transform()->position().z, d->drawSequence(), d});
        }
        // With equal layer and order, z 5 draws before z 2, which then covers it. std::sort is not
        // stable and removals reorder the service's list, so the sequence must settle full ties or
        // they could swap between frames.
        std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;  // farther (larger z) first
            return a.sequence < b.sequence;
        });
        DrawContext ctx(device, *camera);
        for (const SortKey& k : keys)
            k.drawable->Draw(ctx);
        ctx.Flush();
        drawnLastFrame = static_cast<int>(keys.size());
    }
    // An overlay may add or remove overlays while drawing: walk a snapshot of the handles.
    std::vector<int> handles;
    // An overlay added during this pass has no handle here and waits for the next frame; one
    // removed before its turn is skipped.
    for (const auto& o : service.overlays())
        handles.push_back(o.handle);
    for (int h : handles) {
        // Searched afresh for each handle, because the previous draw may have changed the vector
        // and invalidated its iterators.
        const auto& list = service.overlays();
        auto it = std::find_if(list.begin(), list.end(),
                               [h](const RenderService::Overlay& o) { return o.handle == h; });
        if (it == list.end()) continue;
        auto draw = it->draw;  // the call may remove this very overlay
        device.SetClipRect(nullptr);
        draw(device);
    }
    device.SetClipRect(nullptr);
    engine.EndRender();
}

int Renderer::AddOverlay(int order, std::function<void(RenderDevice&)> draw) {
    return Engine::Current().GetService<RenderService>().AddOverlay(order, std::move(draw));
}

void Renderer::RemoveOverlay(int handle) {
    // Does nothing without an engine or a render service, whereas AddOverlay makes no such check.
    if (!Engine::Exists()) return;
    if (auto* s = Engine::Current().FindService<RenderService>()) s->RemoveOverlay(handle);
}

int Renderer::lastDrawableCount() {
    return drawnLastFrame;
}

}  // namespace engine
