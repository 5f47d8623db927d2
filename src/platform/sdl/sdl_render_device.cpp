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
    if (textureFormat_ == 0) {
        // ARGB8888 is what the software renderer's targets hold and what OpenGL takes natively: its
        // copies then need no per-pixel format conversion.
        textureFormat_ = SDL_PIXELFORMAT_RGBA32;
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_, &info) == 0)
            for (Uint32 i = 0; i < info.num_texture_formats; ++i)
                if (info.texture_formats[i] == SDL_PIXELFORMAT_ARGB8888)
                    textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Error(std::string("[Render] Cannot create a texture\n <error>: ") + SDL_GetError());
        return 0;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const TextureId id = nextId_++;
    Texture& entry = textures_[id];
    entry = {t, w, h, {}, 0, SDL_BLENDMODE_BLEND};
    if (rgba8) {
        Upload(entry, rgba8);
    } else {
        std::vector<uint32_t> clear(static_cast<size_t>(w * h), 0u);
        Upload(entry, clear.data());
    }
    return id;
}

void SdlRenderDevice::Upload(Texture& t, const uint32_t* rgba8) {
    const size_t count = static_cast<size_t>(t.w) * static_cast<size_t>(t.h);
    const bool argb = textureFormat_ == SDL_PIXELFORMAT_ARGB8888;
    if (argb) convert_.resize(count);
    t.words = (t.w + 63) / 64;
    t.seeThrough.assign(static_cast<size_t>(t.words) * static_cast<size_t>(t.h), 0u);
    bool any = false;
    // One pass: the texels in the texture's format, and which of them are see-through.
    for (int y = 0; y < t.h; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(t.w);
        uint64_t* bits = &t.seeThrough[static_cast<size_t>(y) * static_cast<size_t>(t.words)];
        for (int x = 0; x < t.w; ++x) {
            uint8_t c[4];
            std::memcpy(c, &rgba8[row + static_cast<size_t>(x)], 4);
            if (argb)
                convert_[row + static_cast<size_t>(x)] =
                    uint32_t{c[3]} << 24 | uint32_t{c[0]} << 16 | uint32_t{c[1]} << 8 | uint32_t{c[2]};
            if (c[3] == 255) continue;
            bits[x >> 6] |= uint64_t{1} << (x & 63);
            any = true;
        }
    }
    SDL_UpdateTexture(t.texture, nullptr, argb ? convert_.data() : rgba8, t.w * 4);
    if (!any) {
        t.seeThrough.clear();
        t.seeThrough.shrink_to_fit();
    }
}

bool SdlRenderDevice::RegionOpaque(const Texture& t, float u0, float v0, float u1, float v1) {
    if (t.seeThrough.empty()) return true;
    // The texels nearest sampling can reach, a hair inside the edges the coordinates fall on.
    constexpr float kEdge = 1e-3f;
    const int x0 = std::clamp(static_cast<int>(std::floor(std::min(u0, u1) * t.w + kEdge)), 0, t.w - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(std::min(v0, v1) * t.h + kEdge)), 0, t.h - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil(std::max(u0, u1) * t.w - kEdge)), x0 + 1, t.w);
    const int y1 = std::clamp(static_cast<int>(std::ceil(std::max(v0, v1) * t.h - kEdge)), y0 + 1, t.h);
    const int w0 = x0 >> 6, w1 = (x1 - 1) >> 6;
    const uint64_t firstMask = ~uint64_t{0} << (x0 & 63);
    const uint64_t lastMask = ~uint64_t{0} >> (63 - ((x1 - 1) & 63));
    for (int y = y0; y < y1; ++y) {
        const uint64_t* bits = &t.seeThrough[static_cast<size_t>(y) * static_cast<size_t>(t.words)];
        for (int w = w0; w <= w1; ++w) {
            uint64_t mask = ~uint64_t{0};
            if (w == w0) mask &= firstMask;
            if (w == w1) mask &= lastMask;
            if (bits[w] & mask) return false;
        }
    }
    return true;
}

bool SdlRenderDevice::Opaque(const Texture* t, int first, int count) const {
    float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
    for (int i = first; i < first + count; ++i) {
        const SDL_Vertex& v = scratch_[static_cast<size_t>(scratchIndices_[static_cast<size_t>(i)])];
        if (v.color.a != 255) return false;
        u0 = std::min(u0, v.tex_coord.x);
        v0 = std::min(v0, v.tex_coord.y);
        u1 = std::max(u1, v.tex_coord.x);
        v1 = std::max(v1, v.tex_coord.y);
    }
    return !t || RegionOpaque(*t, u0, v0, u1, v1);
}

void SdlRenderDevice::SetMode(Texture* t, SDL_BlendMode mode) {
    if (!t) {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        return;
    }
    if (t->mode == mode) return;
    SDL_SetTextureBlendMode(t->texture, mode);
    t->mode = mode;
}

void SdlRenderDevice::UpdateTexture(TextureId texture, const uint32_t* rgba8) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || !rgba8) return;
    Upload(it->second, rgba8);
}

void SdlRenderDevice::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

void SdlRenderDevice::Clear(Color color) {
    fpsLog_.FrameBegun();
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
    Texture* tex = nullptr;
    if (texture != 0) {
        auto it = textures_.find(texture);
        if (it == textures_.end()) return;
        tex = &it->second;
    }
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
    SDL_Texture* sdlTexture = tex ? tex->texture : nullptr;
    if (blend == BlendMode::Additive) {
        SetMode(tex, SDL_BLENDMODE_ADD);
        SDL_RenderGeometry(renderer_, sdlTexture, scratch_.data(), nv, scratchIndices_.data(), ni);
        return;
    }
    // Blending costs the software renderer several times a plain copy, and changes nothing where
    // every sampled texel and every vertex colour is opaque: such quads (two triangles sharing a
    // diagonal) and triangles go unblended, in runs that keep the drawing order.
    int runStart = 0;
    SDL_BlendMode runMode = SDL_BLENDMODE_INVALID;
    const auto flush = [&](int end) {
        if (end <= runStart) return;
        SetMode(tex, runMode);
        SDL_RenderGeometry(renderer_, sdlTexture, scratch_.data(), nv, scratchIndices_.data() + runStart,
                           end - runStart);
    };
    for (int i = 0; i + 2 < ni;) {
        const int* t = &scratchIndices_[static_cast<size_t>(i)];
        const int count = i + 5 < ni && t[3] == t[0] && t[4] == t[2] ? 6 : 3;
        const SDL_BlendMode mode = Opaque(tex, i, count) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (!tex && count == 6 && mode == SDL_BLENDMODE_BLEND) {
            // What came before must be on the target first.
            flush(i);
            if (BlendRectDirect(i)) {
                i += count;
                runStart = i;
                runMode = SDL_BLENDMODE_INVALID;
                continue;
            }
            runStart = i;
        }
        if (mode != runMode) {
            flush(i);
            runStart = i;
            runMode = mode;
        }
        i += count;
    }
    flush(ni - ni % 3);
}

bool SdlRenderDevice::BlendRectDirect(int first) {
    // SDL's own blended fill costs several nanoseconds a pixel, which for a full-screen dim is a
    // quarter of a frame; this loop gives the same bytes (its formula, rounding included) at a
    // fraction of that.
    const SDL_Vertex& a = scratch_[static_cast<size_t>(scratchIndices_[static_cast<size_t>(first)])];
    float x0 = a.position.x, y0 = a.position.y, x1 = x0, y1 = y0;
    for (int k = first; k < first + 6; ++k) {
        const SDL_Vertex& v = scratch_[static_cast<size_t>(scratchIndices_[static_cast<size_t>(k)])];
        if (std::memcmp(&v.color, &a.color, sizeof a.color) != 0) return false;
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    // An upright rectangle: every corner of the quad on a corner of its bounds.
    for (int k = first; k < first + 6; ++k) {
        const SDL_FPoint p = scratch_[static_cast<size_t>(scratchIndices_[static_cast<size_t>(k)])].position;
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
    }
    const int* t = &scratchIndices_[static_cast<size_t>(first)];
    const auto at = [&](int k) { return scratch_[static_cast<size_t>(k)].position; };
    const SDL_FPoint pa = at(t[0]), pb = at(t[1]), pc = at(t[2]), pd = at(t[5]);
    // a-c and b-d are the two diagonals, so the triangles cover the rectangle once.
    const auto same = [](SDL_FPoint p, SDL_FPoint q) { return p.x == q.x || p.y == q.y; };
    if (same(pa, pc) || same(pb, pd) || (pb.x == pa.x && pb.y == pa.y) || (pb.x == pc.x && pb.y == pc.y))
        return false;
    SDL_RenderFlush(renderer_);
    SDL_Surface* s = TargetSurface();
    if (!s || SDL_MUSTLOCK(s)) return false;
    const Uint32 format = s->format->format;
    const bool withAlpha = format == SDL_PIXELFORMAT_ARGB8888;
    if (!withAlpha && format != SDL_PIXELFORMAT_RGB888) return false;
    SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
               static_cast<int>(y1 - y0)};
    const SDL_Rect whole{0, 0, s->w, s->h};
    if (!SDL_IntersectRect(&r, &whole, &r)) return true;
    if (clip_.w != 0 && !SDL_IntersectRect(&r, &clip_, &r)) return true;
    const unsigned alpha = a.color.a, inverse = 255 - alpha;
    const auto mul = [](unsigned p, unsigned q) { return p * q / 255; };
    const unsigned cr = mul(a.color.r, alpha), cg = mul(a.color.g, alpha), cb = mul(a.color.b, alpha);
    // dst * (255 - a) / 255 for every byte value, then the colour's premultiplied share on top.
    uint8_t keep[256];
    for (unsigned v = 0; v < 256; ++v)
        keep[v] = static_cast<uint8_t>(mul(inverse, v));
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) +
                                              static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Uint32 p = row[x];
            const Uint32 nr = keep[(p >> 16) & 0xFF] + cr, ng = keep[(p >> 8) & 0xFF] + cg,
                         nb = keep[p & 0xFF] + cb;
            Uint32 out = nr << 16 | ng << 8 | nb;
            if (withAlpha) out |= (keep[p >> 24] + alpha) << 24;
            row[x] = out;
        }
    }
    return true;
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
            clip_ = {0, 0, 0, 0};
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        const SDL_Rect r{vx0, vy0, vx1 - vx0, vy1 - vy0};
        clip_ = r;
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
    clip_ = r.w > 0 && r.h > 0 ? r : none;
    SDL_RenderSetClipRect(renderer_, r.w > 0 && r.h > 0 ? &r : &none);
}

void SdlRenderDevice::Present() {
    SDL_RenderPresent(renderer_);
    fpsLog_.Presented();
}

bool SdlRenderDevice::ReadPixels(std::vector<uint32_t>& rgba8) {
    SDL_RenderFlush(renderer_);
    const Rect v = box_.viewport();
    const int vw = std::max(1, static_cast<int>(std::lround(v.width)));
    const int vh = std::max(1, static_cast<int>(std::lround(v.height)));
    std::vector<uint32_t> out(static_cast<size_t>(vw * vh));
    const SDL_Rect r{static_cast<int>(v.x), static_cast<int>(v.y), vw, vh};
    // Reading ignores the clip but the viewport call needs none set.
    clip_ = {0, 0, 0, 0};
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
