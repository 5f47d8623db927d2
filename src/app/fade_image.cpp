/*
 * Paints one flat colour over the whole render target through a renderer overlay that exists
 * between OnEnable and OnDisable, so activating or deactivating the object adds or removes it.
 */
#include "app/fade_image.h"

#include "platform/render/render_device.h"
#include "platform/render/renderer.h"

namespace game {

void FadeImage::SetShown(bool shown) {
    gameObject()->SetActive(shown);
}

bool FadeImage::IsShown() const {
    return gameObject()->activeInHierarchy();
}

void FadeImage::OnEnable() {
    // The callback captures this and reads colour at every draw, so colour and alpha changes need
    // no new registration. OnDisable has to remove it, or it would outlive the component.
    overlay = engine::Renderer::AddOverlay(kOverlayOrder, [this](engine::RenderDevice& device) {
        if (colour.a <= 0) return;
        const float w = static_cast<float>(device.width());
        const float h = static_cast<float>(device.height());
        const engine::Vertex quad[4] = {{{0, 0}, colour, {0, 0}},
                                        {{w, 0}, colour, {1, 0}},
                                        {{w, h}, colour, {1, 1}},
                                        {{0, h}, colour, {0, 1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        device.DrawGeometry(0, quad, 4, indices, 6);
    });
}

void FadeImage::OnDisable() {
    engine::Renderer::RemoveOverlay(overlay);
    overlay = -1;
}

}  // namespace game
