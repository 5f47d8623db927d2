#include "platform/render/text_renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <list>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"

namespace engine {

namespace {

constexpr size_t kCacheCapacity = 1024;
constexpr int kMaxPixelSize = 512;

const char* kRegular[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/TTF/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
const char* kBold[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                       "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
                       "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"};

struct Fonts {
    bool initFailed = false;
    bool warned = false;
    // (pixel size, bold, outline) -> font
    std::map<std::tuple<int, bool, int>, TTF_Font*> open;
    ~Fonts() {
        for (auto& [key, font] : open)
            TTF_CloseFont(font);
        if (TTF_WasInit()) TTF_Quit();
    }
};

Fonts& GetFonts() {
    static Fonts fonts;
    return fonts;
}

TTF_Font* FontFor(int pixelSize, bool bold, int outline) {
    Fonts& f = GetFonts();
    if (f.initFailed) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        f.initFailed = true;
        Log::Error(std::string("[Text] SDL_ttf failed to start\n <error>: ") + TTF_GetError());
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto key = std::make_tuple(pixelSize, bold, outline);
    if (auto it = f.open.find(key); it != f.open.end()) return it->second;
    TTF_Font* font = nullptr;
    for (const char* path : bold ? kBold : kRegular) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        font = TTF_OpenFont(path, pixelSize);
        if (font) break;
    }
    if (!font) {
        if (!f.warned) Log::Error("[Text] DejaVu Sans was not found (install fonts-dejavu-core)");
        f.warned = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    f.open[key] = font;
    return font;
}

// RGBA8 copy of a surface of any format.
std::vector<uint32_t> ToRGBA(SDL_Surface* s) {
    std::vector<uint32_t> out;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!c) return out;
    out.resize(static_cast<size_t>(c->w * c->h));
    SDL_LockSurface(c);
    for (int y = 0; y < c->h; ++y)
        std::memcpy(&out[static_cast<size_t>(y * c->w)], static_cast<uint8_t*>(c->pixels) + y * c->pitch,
                    static_cast<size_t>(c->w) * 4);
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return out;
}

SDL_Surface* RenderLines(TTF_Font* font, const std::string& text, SDL_Color colour, int wrapWidth,
                         TextAlign align) {
    TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour,
                                          static_cast<Uint32>(std::max(wrapWidth, 0)));
}

struct Key {
    std::string text;
    int size, wrap, outline, align;
    uint32_t colour;
    bool bold;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    size_t operator()(const Key& k) const {
        size_t h = std::hash<std::string>()(k.text);
        for (uint64_t v : {uint64_t(k.size), uint64_t(k.wrap), uint64_t(k.outline), uint64_t(k.align),
                           uint64_t(k.colour), uint64_t(k.bold)})
            h = h * 1099511628211ull ^ v;
        return h;
    }
};
struct Cache {
    uint64_t deviceSerial = 0;
    std::list<std::pair<Key, TextImage>> lru;  // most recent first
    std::unordered_map<Key, std::list<std::pair<Key, TextImage>>::iterator, KeyHash> index;
};
Cache& GetCache() {
    static Cache cache;
    return cache;
}

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

TextImage Make(const Key& k, Color color, RenderDevice* device) {
    TTF_Font* font = FontFor(k.size, k.bold, 0);
    if (!font || k.text.empty()) return {};
    SDL_Surface* fill = RenderLines(font, k.text, ToSdl(color), k.wrap, static_cast<TextAlign>(k.align));
    if (!fill) return {};
    SDL_Surface* result = fill;
    if (k.outline > 0) {
        if (TTF_Font* outlined = FontFor(k.size, k.bold, k.outline)) {
            SDL_Color dark{20, 16, 28, ToSdl(color).a};
            SDL_Surface* back = RenderLines(outlined, k.text, dark, k.wrap > 0 ? k.wrap + 2 * k.outline : 0,
                                            static_cast<TextAlign>(k.align));
            if (back) {
                SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
                SDL_Rect at{k.outline, k.outline, fill->w, fill->h};
                SDL_BlitSurface(fill, nullptr, back, &at);
                SDL_FreeSurface(fill);
                result = back;
            }
        }
    }
    TextImage image{0, result->w, result->h};
    if (device) {
        std::vector<uint32_t> pixels = ToRGBA(result);
        if (!pixels.empty()) image.texture = device->CreateTexture(result->w, result->h, pixels.data());
    }
    SDL_FreeSurface(result);
    return image;
}

}  // namespace

TextImage TextRenderer::Render(const std::string& text, int pixelSize, Color color, int wrapWidth, bool bold,
                               int outline, TextAlign align) {
    if (text.empty() || pixelSize <= 0) return {};
    RenderDevice* device = RenderDevice::Current();
    Cache& cache = GetCache();
    const uint64_t serial = device ? device->serial() : 0;
    if (serial != cache.deviceSerial) {
        // Textures of another device mean nothing here (that device may be gone).
        cache.lru.clear();
        cache.index.clear();
        cache.deviceSerial = serial;
    }
    Key key{text,
            std::clamp(pixelSize, 1, kMaxPixelSize),
            std::max(wrapWidth, 0),
            std::max(outline, 0),
            static_cast<int>(align),
            PackRGBA8(color),
            bold};
    if (auto it = cache.index.find(key); it != cache.index.end()) {
        cache.lru.splice(cache.lru.begin(), cache.lru, it->second);
        return it->second->second;
    }
    TextImage image = Make(key, color, device);
    cache.lru.emplace_front(key, image);
    cache.index[key] = cache.lru.begin();
    while (cache.lru.size() > kCacheCapacity) {
        auto& last = cache.lru.back();
        if (device && last.second.texture) device->DestroyTexture(last.second.texture);
        cache.index.erase(last.first);
        cache.lru.pop_back();
    }
    return image;
}

Vec2 TextRenderer::Measure(const std::string& text, int pixelSize, int wrapWidth, bool bold) {
    if (text.empty() || pixelSize <= 0) return {};
    TTF_Font* font = FontFor(pixelSize, bold, 0);
    if (!font) return {};
    if (wrapWidth <= 0 && text.find('\n') == std::string::npos) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    SDL_Surface* s = RenderLines(font, text, SDL_Color{255, 255, 255, 255}, wrapWidth, TextAlign::Left);
    if (!s) return {};
    Vec2 size{static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
    return size;
}

int TextRenderer::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = FontFor(pixelSize, bold, 0);
    return font ? TTF_FontLineSkip(font) : 0;
}

void TextRenderer::ClearCache() {
    Cache& cache = GetCache();
    RenderDevice* device = RenderDevice::Current();
    if (device && device->serial() == cache.deviceSerial)
        for (auto& [key, image] : cache.lru)
            if (image.texture) device->DestroyTexture(image.texture);
    cache.lru.clear();
    cache.index.clear();
}

int TextRenderer::cacheSize() {
    return static_cast<int>(GetCache().lru.size());
}

}  // namespace engine
