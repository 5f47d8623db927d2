/*
 * Converts between world units and target pixels for an orthographic view, and finds the camera to
 * use. Each camera lists itself with the RenderService while it exists, and main() searches that
 * list. The conversions rest on the object's position, the half height and the target size last
 * set.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/render/render_device.h"
#include "platform/render/render_service.h"

namespace engine {

void Camera::SetTargetSize(int w, int h) {
    // At least one pixel each way, because aspect() and UnitsPerPixel() divide by the height.
    pixelWidth_ = std::max(w, 1);
    pixelHeight_ = std::max(h, 1);
}

void Camera::Awake() {
    if (RenderDevice* d = RenderDevice::Current()) SetTargetSize(d->width(), d->height());
}

Camera::Camera() {
    receivesUpdates_ = false;
    if (Engine::Exists()) Engine::Current().GetService<RenderService>().AddCamera(this);
}

Camera::~Camera() {
    if (!Engine::Exists()) return;
    if (auto* s = Engine::Current().FindService<RenderService>()) s->RemoveCamera(this);
}

Camera* Camera::main() {
    if (!Engine::Exists()) return nullptr;
    auto* service = Engine::Current().FindService<RenderService>();
    if (!service) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : service->cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        // Only a fallback: the search goes on, since a tagged camera may come later in the list.
        if (!first) first = c;
    }
    return first;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 centre = transform()->position();
    // With 1080 pixels and a half height of 5 this is 108 pixels per unit.
    const float ppu = static_cast<float>(pixelHeight_) / (2 * orthographicSize_);
    return {(world.x - centre.x) * ppu + pixelWidth_ * 0.5f, (world.y - centre.y) * ppu + pixelHeight_ * 0.5f,
            world.z - centre.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 centre = transform()->position();
    const float upp = UnitsPerPixel();
    return {(screen.x - pixelWidth_ * 0.5f) * upp + centre.x,
            (screen.y - pixelHeight_ * 0.5f) * upp + centre.y, centre.z + screen.z};
}

Rect Camera::ViewRect() const {
    const Vec3 centre = transform()->position();
    const float halfW = orthographicSize_ * aspect();
    return {centre.x - halfW, centre.y - orthographicSize_, 2 * halfW, 2 * orthographicSize_};
}

}  // namespace engine
