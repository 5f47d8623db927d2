// spriteview SPRITE OUT.png [SCALE] [--plain]
// SPRITE is a file path or a name under assets/sprites ("tiles/meadow"). Every frame is drawn side
// by side, each pixel SCALE (default 8) pixels wide, over a checkerboard that shows transparency.
// With --plain only the first frame is written, with its own transparency and no margin: the
// image a map editor shows for a tile.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/assets.h"
#include "platform/render/pixel_art.h"
#include "platform/render/render_device.h"

int main(int argc, char** argv) {
    bool plain = false;
    if (argc > 1 && std::string(argv[argc - 1]) == "--plain") {
        plain = true;
        --argc;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: spriteview SPRITE OUT.png [SCALE] [--plain]\n");
        return 2;
    }
    std::string source = argv[1];
    if (!std::filesystem::exists(source)) source = engine::Assets::Path("sprites/" + source + ".txt");
    const int scale = argc > 3 ? std::max(1, std::atoi(argv[3])) : 8;
    engine::PixelArt art;
    std::string error;
    if (!engine::PixelArt::Load(source, art, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (plain && art.frames.size() > 1) art.frames.resize(1);
    int width = 0, height = 0;
    for (const auto& f : art.frames) {
        width += f.width * scale + (plain ? 0 : scale);
        height = std::max(height, f.height * scale);
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return 1;
    auto* px = static_cast<uint32_t*>(out->pixels);
    const int stride = out->pitch / 4;
    int left = 0;
    for (const auto& f : art.frames) {
        for (int y = 0; y < f.height * scale; ++y)
            for (int x = 0; x < f.width * scale; ++x) {
                const bool light = ((x / 4) + (y / 4)) % 2 == 0;
                const engine::Color under =
                    light ? engine::Color(0.8f, 0.8f, 0.8f) : engine::Color(0.6f, 0.6f, 0.6f);
                const engine::Color c = engine::UnpackRGBA8(f.At(x / scale, y / scale));
                engine::Color shown = plain ? c : engine::Color::Lerp(under, c, c.a);
                if (!plain) shown.a = 1;
                px[y * stride + left + x] = engine::PackRGBA8(shown);
            }
        left += f.width * scale + (plain ? 0 : scale);
    }
    const int rc = IMG_SavePNG(out, argv[2]) == 0 ? 0 : 1;
    SDL_FreeSurface(out);
    return rc;
}
