#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/sdl/frame_rate_log.h"
#include "platform/sdl/letterbox.h"

namespace engine::sdl {

// A RenderDevice over an SDL_Renderer: textures, triangles through SDL_RenderGeometry with
// nearest filtering, and a letterbox that maps the logical target onto the renderer's output.
class SdlRenderDevice : public RenderDevice {
  public:
    ~SdlRenderDevice() override;

    int width() const override { return box_.logicalWidth; }
    int height() const override { return box_.logicalHeight; }
    TextureId CreateTexture(int w, int h, const uint32_t* rgba8) override;
    void UpdateTexture(TextureId texture, const uint32_t* rgba8) override;
    void DestroyTexture(TextureId texture) override;
    void Clear(Color color) override;
    void DrawGeometry(TextureId texture, const Vertex* vertices, int nv, const int* indices, int ni,
                      BlendMode blend) override;
    void SetClipRect(const Rect* pixels) override;
    void Present() override;
    bool SavePng(const std::string& path) override;
    bool ReadPixels(std::vector<uint32_t>& rgba8) override;

    float outputScale() const override { return box_.scale; }
    Vec2 outputOffset() const override { return {box_.offsetX, box_.offsetY}; }

    const Letterbox& letterbox() const { return box_; }
    SDL_Renderer* renderer() const { return renderer_; }

  protected:
    // Takes ownership of the renderer.
    explicit SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {}
    void SetLetterbox(const Letterbox& box) { box_ = box; }
    // The surface the software renderer draws on, when there is one and the device may write to it
    // directly; null for a hardware renderer.
    virtual SDL_Surface* TargetSurface() { return nullptr; }
    void DestroyAllTextures();

    SDL_Renderer* renderer_;

  private:
    struct Texture {
        SDL_Texture* texture;
        int w, h;
        // One bit per texel whose alpha is below 255, `words` 64-bit words a row; empty when
        // every texel is opaque. Draws that sample only opaque texels skip blending.
        std::vector<uint64_t> seeThrough;
        int words = 0;
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;  // as last set on the SDL texture
    };
    // Uploads RGBA8 pixels in the texture's own format and records which texels are see-through.
    void Upload(Texture& t, const uint32_t* rgba8);
    // Whether every texel of the texture inside the normalised rectangle is opaque.
    static bool RegionOpaque(const Texture& t, float u0, float v0, float u1, float v1);
    // Whether the triangles of indices [first, first + count) draw without any transparency.
    bool Opaque(const Texture* t, int first, int count) const;
    void SetMode(Texture* t, SDL_BlendMode mode);
    // Blends the plain colour quad of triangles [first, first + 6) straight onto the software target
    // when it is an upright rectangle; false (nothing drawn) otherwise.
    bool BlendRectDirect(int first);

    Letterbox box_;
    SDL_Rect clip_{0, 0, 0, 0};  // output pixels drawing is kept to; w 0: the whole output
    std::unordered_map<TextureId, Texture> textures_;
    TextureId nextId_ = 1;
    Uint32 textureFormat_ = 0;  // chosen at the first texture: the renderer's own if it takes ARGB8888
    // Re-splits quads whose diagonal makes the software renderer sample a texel off (see .cpp).
    void SplitQuadsForSampling(const int* indices, int ni);
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> scratchIndices_;
    std::vector<uint32_t> convert_;  // pixels converted for upload
    FrameRateLog fpsLog_;
};

}  // namespace engine::sdl
