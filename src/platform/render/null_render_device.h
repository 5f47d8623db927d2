#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/render_device.h"

namespace engine {

// Draws nothing; keeps textures' sizes and a record of the frame's draw calls so tests can check
// what would have been drawn, in which order.
class NullRenderDevice final : public RenderDevice {
  public:
    struct DrawCall {
        TextureId texture;
        BlendMode blend;
        std::vector<Vertex> vertices;  // in index order: three per triangle
    };

    NullRenderDevice(int w, int h) : width_(w), height_(h) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    TextureId CreateTexture(int w, int h, const uint32_t* rgba8) override;
    void UpdateTexture(TextureId texture, const uint32_t* rgba8) override;
    void DestroyTexture(TextureId texture) override;
    void Clear(Color color) override;
    void DrawGeometry(TextureId texture, const Vertex* vertices, int nv, const int* indices, int ni,
                      BlendMode blend) override;
    void SetClipRect(const Rect* pixels) override;
    void Present() override;
    bool SavePng(const std::string& path) override;

    // Draw calls since the last Clear.
    const std::vector<DrawCall>& drawCalls() const { return drawCalls_; }
    Color lastClearColor() const { return lastClear_; }
    size_t textureCount() const { return textures_.size(); }
    int presentCount() const { return presents_; }

  private:
    struct Texture {
        int w, h;
    };
    int width_, height_;
    TextureId nextId_ = 1;
    std::unordered_map<TextureId, Texture> textures_;
    std::vector<DrawCall> drawCalls_;
    Color lastClear_ = Color::Clear();
    int presents_ = 0;
};

}  // namespace engine
