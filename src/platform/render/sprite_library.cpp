/*
 * Loads the sprite text files on first use into one process-wide library and packs all frames into
 * shared atlas pages for a device. Lookups and Add trigger loading; Prepare, which Get also calls
 * when a device is current, packs and uploads unless nothing has changed and the device serial
 * matches. Storing new art clears the packed flag, so the next Prepare rebuilds the whole atlas.
 * Sprites live behind unique_ptr and dropped ones are retired, not freed, so pointers from Get
 * stay valid through Add and Reload.
 */
#include "platform/render/sprite_library.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/render/render_device.h"

namespace engine {

namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1;  // gap around each frame: rotated sampling may stray 2/3 texel

struct Page {
    std::vector<uint32_t> pixels;
    TextureId texture = 0;
};

struct Library {
    bool loaded = false;
    bool packed = false;
    std::map<std::string, std::vector<std::unique_ptr<Sprite>>, std::less<>> sprites;
    std::vector<std::unique_ptr<Sprite>> retired;  // frames dropped by Add, kept so pointers stay valid
    std::vector<std::string> errors;
    std::vector<Page> pages;
    uint64_t deviceSerial = 0;  // device the pages were uploaded to; 0 for none
    RenderDevice* device = nullptr;
};

Library& Lib() {
    static Library lib;
    return lib;
}

// Overwrites existing Sprite objects in place, so a pointer obtained earlier shows the new art.
// Surplus frames are retired from the back: replacing 4 frames with 2 retires frame 3, then frame
// 2.
void Store(Library& lib, std::string_view name, const PixelArt& art) {
    auto& frames = lib.sprites[std::string(name)];
    for (size_t i = 0; i < art.frames.size(); ++i) {
        if (i >= frames.size()) frames.push_back(std::make_unique<Sprite>());
        Sprite& s = *frames[i];
        const PixelFrame& f = art.frames[i];
        s.name = std::string(name);
        s.frame = static_cast<int>(i);
        s.width = f.width;
        s.height = f.height;
        s.pivot = art.pivot;
        std::copy(std::begin(art.border), std::end(art.border), s.border);
        s.pixels = f.pixels;
        s.texture = 0;
    }
    while (frames.size() > art.frames.size()) {
        lib.retired.push_back(std::move(frames.back()));
        frames.pop_back();
    }
    lib.packed = false;
}

void LoadAll(Library& lib) {
    // Set before the work, so a missing folder is not looked for again until Reload.
    lib.loaded = true;
    PixelArt white;
    white.frames.push_back({1, 1, {PackRGBA8(Color::White())}});
    // Stored ahead of the folder check, so this sprite exists even when no files do.
    Store(lib, "builtin/white", white);

    namespace fs = std::filesystem;
    const fs::path root = Assets::Path("sprites");
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        Log::Warning("[Sprites] No sprite folder at " + root.string());
        return;
    }
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".txt") continue;
        const fs::path rel = it->path().lexically_relative(root);
        // Palettes sit at the top of the folder and are read by the sprites that name them.
        const std::string stem = rel.stem().string();
        // Skips palette.txt and palette_cave.txt at the top, but props/palette.txt would be loaded
        // as a sprite.
        if (rel.parent_path().empty() && (stem == "palette" || stem.rfind("palette_", 0) == 0)) continue;
        files.push_back(it->path());
    }
    // Directory iteration order is unspecified; sorting makes the order of errors and log lines
    // repeatable.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        PixelArt art;
        std::string error;
        if (!PixelArt::Load(file.string(), art, error)) {
            // A malformed file costs only itself: its message is kept for Errors and loading goes
            // on.
            lib.errors.push_back(error);
            Log::Error("[Sprites] Malformed sprite file\n <error>: " + error);
            continue;
        }
        fs::path rel = file.lexically_relative(root);
        // Builds the lookup key: props/coin.txt becomes props/coin, with forward slashes on every
        // platform.
        rel.replace_extension();
        Store(lib, rel.generic_string(), art);
    }
}

void EnsureLoaded() {
    Library& lib = Lib();
    if (!lib.loaded) LoadAll(lib);
}

// Shelf packing, tallest first, into as many pages as needed.
void Pack(Library& lib) {
    std::vector<Sprite*> all;
    for (auto& [name, frames] : lib.sprites)
        for (auto& s : frames)
            all.push_back(s.get());
    // Tallest first lets the first frame on a shelf fix its height. Stability keeps equal heights
    // in name and frame order, so the same sprites give the same layout.
    std::stable_sort(all.begin(), all.end(),
                     [](const Sprite* a, const Sprite* b) { return a->height > b->height; });
    lib.pages.clear();
    int x = 0, y = 0, shelf = 0;
    for (Sprite* s : all) {
        const int w = std::min(s->width + 2 * kPadding, kPageSize);
        const int h = std::min(s->height + 2 * kPadding, kPageSize);
        // A 16x16 frame takes an 18x18 cell, so 56 fit on a shelf (1008 pixels). The 57th would
        // reach 1026, so it starts a new shelf at y = 18.
        if (lib.pages.empty() || x + w > kPageSize) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (lib.pages.empty() || y + h > kPageSize) {
            lib.pages.push_back({std::vector<uint32_t>(static_cast<size_t>(kPageSize * kPageSize), 0u), 0});
            x = y = shelf = 0;
        }
        Page& page = lib.pages.back();
        // At most 1022 pixels a side fit between the paddings; a larger frame is cropped to its
        // top-left part, while the source is still read with its full width as the stride.
        const int cw = std::min(s->width, kPageSize - 2 * kPadding);
        const int ch = std::min(s->height, kPageSize - 2 * kPadding);
        // The frame plus its edge pixels repeated into the padding, so sampling that lands a hair
        // outside the region (tile seams, turned sprites) sees the edge, not a neighbour or a hole.
        for (int row = -kPadding; row < ch + kPadding; ++row)
            for (int col = -kPadding; col < cw + kPadding; ++col) {
                // Clamping produces the border: row -1 reads row 0 and row ch reads row ch - 1,
                // and columns work alike.
                const int sr = std::clamp(row, 0, ch - 1), sc = std::clamp(col, 0, cw - 1);
                page.pixels[static_cast<size_t>((y + kPadding + row) * kPageSize + x + kPadding + col)] =
                    s->pixels[static_cast<size_t>(sr * s->width + sc)];
            }
        s->uvPixels = Rect(static_cast<float>(x + kPadding), static_cast<float>(y + kPadding),
                           static_cast<float>(cw), static_cast<float>(ch));
        s->texWidth = kPageSize;
        s->texHeight = kPageSize;
        s->texture = static_cast<TextureId>(lib.pages.size() - 1);  // page index until uploaded
        x += w;
        shelf = std::max(shelf, h);
    }
    lib.packed = true;
}

}  // namespace

const Sprite* SpriteLibrary::Get(std::string_view name) {
    return Get(name, 0);
}

const Sprite* SpriteLibrary::Get(std::string_view name, int frame) {
    EnsureLoaded();
    Library& lib = Lib();
    auto it = lib.sprites.find(name);
    if (it == lib.sprites.end() || frame < 0 || frame >= static_cast<int>(it->second.size())) return nullptr;
    // Without a current device the sprite is still returned with its size and pixels, but a newly
    // stored one keeps texture 0 until Prepare runs.
    if (RenderDevice* device = RenderDevice::Current()) Prepare(*device);
    return it->second[static_cast<size_t>(frame)].get();
}

int SpriteLibrary::FrameCount(std::string_view name) {
    EnsureLoaded();
    Library& lib = Lib();
    auto it = lib.sprites.find(name);
    return it == lib.sprites.end() ? 0 : static_cast<int>(it->second.size());
}

void SpriteLibrary::Add(std::string_view name, const PixelArt& art) {
    EnsureLoaded();
    // Storing empty art would retire every frame already held under this name.
    if (art.frames.empty()) return;
    Store(Lib(), name, art);
}

void SpriteLibrary::Prepare(RenderDevice& device) {
    EnsureLoaded();
    Library& lib = Lib();
    if (lib.packed && lib.deviceSerial == device.serial()) return;
    // Repacking on the same device frees the old pages first.
    if (lib.deviceSerial == device.serial() && lib.device == &device)
        for (Page& p : lib.pages)
            if (p.texture) device.DestroyTexture(p.texture);
    Pack(lib);
    for (Page& p : lib.pages)
        p.texture = device.CreateTexture(kPageSize, kPageSize, p.pixels.data());
    // Pack left a page index in each texture field; this swaps it for the device's id, so it must
    // run exactly once after each Pack.
    for (auto& [name, frames] : lib.sprites)
        for (auto& s : frames)
            s->texture = lib.pages[s->texture].texture;
    lib.deviceSerial = device.serial();
    lib.device = &device;
}

const std::vector<std::string>& SpriteLibrary::Errors() {
    EnsureLoaded();
    return Lib().errors;
}

// Only resets state; the files are read again on the next lookup. Pointers held elsewhere keep
// showing the old art until their holders call Get again.
void SpriteLibrary::Reload() {
    Library& lib = Lib();
    for (auto& [name, frames] : lib.sprites)
        for (auto& s : frames)
            lib.retired.push_back(std::move(s));
    lib.sprites.clear();
    lib.errors.clear();
    lib.pages.clear();
    lib.loaded = false;
    lib.packed = false;
    // Serials start at 1, so 0 matches no device.
    lib.deviceSerial = 0;
    lib.device = nullptr;
    Palette::ClearShared();
}

std::vector<std::string> SpriteLibrary::Names() {
    EnsureLoaded();
    std::vector<std::string> out;
    // Map order, so the names come out sorted, with builtin/white among them.
    for (auto& [name, frames] : Lib().sprites)
        out.push_back(name);
    return out;
}

}  // namespace engine
