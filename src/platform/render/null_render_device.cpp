/*
 * Stands in for a real device by recording instead of drawing. Textures exist only as ids with
 * sizes, and each accepted draw is stored with its indices already resolved into vertices. Clear
 * starts a new record, while Present only counts, so a frame's calls can still be read after it.
 */
#include "platform/render/null_render_device.h"

namespace engine {

TextureId NullRenderDevice::CreateTexture(int w, int h, const uint32_t* /*rgba8*/) {
    if (w <= 0 || h <= 0) return 0;
    TextureId id = nextId_++;
    textures_[id] = {w, h};
    return id;
}

void NullRenderDevice::UpdateTexture(TextureId /*texture*/, const uint32_t* /*rgba8*/) {}

void NullRenderDevice::DestroyTexture(TextureId texture) {
    textures_.erase(texture);
}

void NullRenderDevice::Clear(Color color) {
    lastClear_ = color;
    drawCalls_.clear();
}

void NullRenderDevice::DrawGeometry(TextureId texture, const Vertex* vertices, int nv, const int* indices,
                                    int ni, BlendMode blend) {
    // Texture 0 means untextured and is recorded; an unknown or destroyed id drops the call.
    if (texture != 0 && !textures_.count(texture)) return;
    DrawCall call{texture, blend, {}};
    call.vertices.reserve(static_cast<size_t>(ni));
    for (int i = 0; i < ni; ++i) {
        // Out-of-range indices are left out, so the record may hold fewer than ni vertices.
        if (indices[i] < 0 || indices[i] >= nv) continue;
        call.vertices.push_back(vertices[indices[i]]);
    }
    drawCalls_.push_back(std::move(call));
}

void NullRenderDevice::SetClipRect(const Rect* /*pixels*/) {}

void NullRenderDevice::Present() {
    ++presents_;
}

bool NullRenderDevice::SavePng(const std::string& /*path*/) {
    return false;
}

std::unique_ptr<RenderDevice> CreateNullDevice(int w, int h) {
    return std::make_unique<NullRenderDevice>(w, h);
}

}  // namespace engine
