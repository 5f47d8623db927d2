#include "platform/sdl/sdl_render_device.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"

namespace engine::sdl {

namespace {
Uint8 ToByte(float v) {
    return static_cast<Uint8>(math::Clamp01(v) * 255.0f + 0.5f);
}
}  // namespace

SdlRenderDevice::~SdlRenderDevice() {
    DestroyAllTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

void SdlRenderDevice::DestroyAllTextures() {
    for (auto& [id, t] : textures_)
        SDL_DestroyTexture(t.texture);
    textures_.clear();
}

TextureId SdlRenderDevice::CreateTexture(int w, int h, const uint32_t* rgba8) {
    if (w <= 0 || h <= 0 || !renderer_) return 0;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Error(std::string("[Render] Cannot create a texture\n <error>: ") + SDL_GetError());
        return 0;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (rgba8) {
        SDL_UpdateTexture(t, nullptr, rgba8, w * 4);
    } else {
        std::vector<uint32_t> clear(static_cast<size_t>(w * h), 0u);
        SDL_UpdateTexture(t, nullptr, clear.data(), w * 4);
    }
    const TextureId id = nextId_++;
    textures_[id] = {t, w, h};
    return id;
}

void SdlRenderDevice::UpdateTexture(TextureId texture, const uint32_t* rgba8) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || !rgba8) return;
    SDL_UpdateTexture(it->second.texture, nullptr, rgba8, it->second.w * 4);
}

void SdlRenderDevice::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

void SdlRenderDevice::Clear(Color color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Rect v = box_.viewport();
    if (box_.hasBars()) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
        const SDL_FRect r{v.x, v.y, v.width, v.height};
        SDL_RenderFillRectF(renderer_, &r);
    } else {
        SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
        SDL_RenderClear(renderer_);
    }
    // What follows draws inside the view only, never on the bars.
    SetClipRect(nullptr);
}

void SdlRenderDevice::DrawGeometry(TextureId texture, const Vertex* vertices, int nv, const int* indices,
                                   int ni, BlendMode blend) {
    if (nv <= 0 || ni <= 0) return;
    SDL_Texture* tex = nullptr;
    if (texture != 0) {
        auto it = textures_.find(texture);
        if (it == textures_.end()) return;
        tex = it->second.texture;
    }
    const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (tex)
        SDL_SetTextureBlendMode(tex, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    scratch_.resize(static_cast<size_t>(nv));
    const float s = box_.scale, ox = box_.offsetX, oy = box_.offsetY;
    for (int i = 0; i < nv; ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex& o = scratch_[static_cast<size_t>(i)];
        // Whole output pixels: quads that share an edge then share its pixels, so the software
        // rasteriser leaves no seams between tiles, and pixel art stays on the pixel grid.
        o.position = {std::round(v.position.x * s + ox), std::round(v.position.y * s + oy)};
        o.color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        o.tex_coord = {v.uv.x, v.uv.y};
    }
    // SDL rejects the whole call for one bad index; callers check theirs, this is the last guard.
    for (int i = 0; i < ni; ++i)
        if (indices[i] < 0 || indices[i] >= nv) return;
    SplitQuadsForSampling(indices, ni);
    SDL_RenderGeometry(renderer_, tex, scratch_.data(), nv, scratchIndices_.data(), ni);
}

void SdlRenderDevice::SplitQuadsForSampling(const int* indices, int ni) {
    // Two triangles (a, b, c) and (a, c, d) that share the diagonal a-c and form a parallelogram
    // are an affine picture of a rectangle, which maps its texture the same whichever diagonal
    // splits it. SDL's software renderer draws an axis-aligned quad as a rectangle copy, but when the
    // split runs from top-right to bottom-left it samples one texel off and loses the sprite's last
    // column or row (a mirrored transform turns any split into that one). Such pairs are re-split
    // along the other diagonal; everything else passes unchanged.
    scratchIndices_.assign(indices, indices + ni);
    for (int i = 0; i + 5 < ni; i += 3) {
        int* t = &scratchIndices_[static_cast<size_t>(i)];
        const int a = t[0], b = t[1], c = t[2], d = t[5];
        if (t[3] != a || t[4] != c) continue;
        const auto at = [&](int k) { return scratch_[static_cast<size_t>(k)]; };
        const SDL_Vertex va = at(a), vb = at(b), vc = at(c), vd = at(d);
        const SDL_FPoint pa = va.position, pb = vb.position, pc = vc.position, pd = vd.position;
        if (std::fabs(pa.x + pc.x - pb.x - pd.x) > 0.01f || std::fabs(pa.y + pc.y - pb.y - pd.y) > 0.01f)
            continue;
        // Only quads whose texture runs along the screen axes (mirrored or not): the renderer copies
        // quarter-turned ones by their vertex order, which a re-split would change.
        const auto alongAxes = [](const SDL_Vertex& p, const SDL_Vertex& q) {
            const float dx = q.position.x - p.position.x, dy = q.position.y - p.position.y;
            const float du = q.tex_coord.x - p.tex_coord.x, dv = q.tex_coord.y - p.tex_coord.y;
            return (dy == 0 && dv == 0 && dx != 0 && du != 0) || (dx == 0 && du == 0 && dy != 0 && dv != 0);
        };
        if (!alongAxes(va, vb) || !alongAxes(vb, vc)) continue;
        if ((pc.x - pa.x) * (pc.y - pa.y) < 0) {
            const int turned[6] = {b, c, d, b, d, a};
            std::copy(turned, turned + 6, t);
        }
        i += 3;
    }
}

void SdlRenderDevice::SetClipRect(const Rect* pixels) {
    // Whole output pixels of the view: nothing is ever drawn on the bars.
    const Rect v = box_.viewport();
    const int vx0 = static_cast<int>(std::lround(v.x)), vy0 = static_cast<int>(std::lround(v.y));
    const int vx1 = static_cast<int>(std::lround(v.xMax())), vy1 = static_cast<int>(std::lround(v.yMax()));
    if (!pixels) {
        if (!box_.hasBars()) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        const SDL_Rect r{vx0, vy0, vx1 - vx0, vy1 - vy0};
        SDL_RenderSetClipRect(renderer_, &r);
        return;
    }
    const Vec2 a = box_.LogicalToOutput({pixels->x, pixels->y});
    const Vec2 b = box_.LogicalToOutput({pixels->xMax(), pixels->yMax()});
    const int x0 = std::clamp(static_cast<int>(std::lround(a.x)), vx0, vx1);
    const int y0 = std::clamp(static_cast<int>(std::lround(a.y)), vy0, vy1);
    const int x1 = std::clamp(static_cast<int>(std::lround(b.x)), x0, vx1);
    const int y1 = std::clamp(static_cast<int>(std::lround(b.y)), y0, vy1);
    // SDL reads an empty rectangle as "no clipping": one pixel off the output draws nothing.
    const SDL_Rect none{-2, -2, 1, 1};
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, r.w > 0 && r.h > 0 ? &r : &none);
}

void SdlRenderDevice::Present() {
    SDL_RenderPresent(renderer_);
}

bool SdlRenderDevice::ReadPixels(std::vector<uint32_t>& rgba8) {
    SDL_RenderFlush(renderer_);
    const Rect v = box_.viewport();
    const int vw = std::max(1, static_cast<int>(std::lround(v.width)));
    const int vh = std::max(1, static_cast<int>(std::lround(v.height)));
    std::vector<uint32_t> out(static_cast<size_t>(vw * vh));
    const SDL_Rect r{static_cast<int>(v.x), static_cast<int>(v.y), vw, vh};
    // Reading ignores the clip but the viewport call needs none set.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, out.data(), vw * 4) != 0) {
        Log::Error(std::string("[Render] Cannot read the frame\n <error>: ") + SDL_GetError());
        return false;
    }
    const int lw = width(), lh = height();
    if (vw == lw && vh == lh) {
        rgba8 = std::move(out);
        return true;
    }
    // A scaled window: sample back to the logical size.
    rgba8.assign(static_cast<size_t>(lw * lh), 0u);
    for (int y = 0; y < lh; ++y)
        for (int x = 0; x < lw; ++x) {
            const int sx = std::min(vw - 1, static_cast<int>((x + 0.5f) * vw / lw));
            const int sy = std::min(vh - 1, static_cast<int>((y + 0.5f) * vh / lh));
            rgba8[static_cast<size_t>(y * lw + x)] = out[static_cast<size_t>(sy * vw + sx)];
        }
    return true;
}

bool SdlRenderDevice::SavePng(const std::string& path) {
    std::vector<uint32_t> pixels;
    if (!ReadPixels(pixels)) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width(), height(), 32, width() * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok)
        Log::Error("[Render] Cannot write the picture\n <path>: " + path + "\n <error>: " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine::sdl
