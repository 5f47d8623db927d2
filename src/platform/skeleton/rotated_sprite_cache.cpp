/*
 * Makes all 24 turns of a sprite on its first request, packs them into shared pages kept in
 * memory, and returns the texture and coordinates of one step. Get finds or makes the entry, Make
 * rotates and places each step, and Upload runs when the wanted page has changed or the device is
 * a different one. Page pixels are kept after upload, so a new device needs new textures but no
 * new rotation. Everything shares one static cache without a lock, so calls must not overlap
 * between threads.
 */
#include "platform/skeleton/rotated_sprite_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/skeleton/pixel_rotation.h"

namespace engine {

namespace {

constexpr int kPageSize = 512;
constexpr int kPadding = 1;

// Filled in shelves from left to right: x is the next free column, y the top of the current shelf,
// and shelf the height of its tallest padded picture.
struct Page {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(static_cast<size_t>(kPageSize * kPageSize), 0u);
    TextureId texture = 0;
    bool dirty = true;
    int x = 0, y = 0, shelf = 0;
};

struct Entry {
    // Page index of each step (-1: nothing to draw), and where it sits.
    std::array<int, RotatedSpriteCache::kSteps> page{};
    std::array<RotatedSpriteCache::Turned, RotatedSpriteCache::kSteps> turned{};
};

struct Cache {
    // Keyed on the sprite's address: the library never frees a sprite, so an address is never
    // reused for another picture.
    std::unordered_map<const Sprite*, std::unique_ptr<Entry>> entries;
    std::vector<Page> pages;
    uint64_t deviceSerial = 0;
};

Cache& GetCache() {
    static Cache cache;
    return cache;
}

// Copies an image into a page, with its edge repeated into the padding; false when it cannot fit
// in any page.
bool Place(Cache& cache, const PixelRotation::Image& img, int& pageIndex, int& px, int& py) {
    const int w = img.width + 2 * kPadding, h = img.height + 2 * kPadding;
    // With one pixel of padding on each side, the largest picture that fits is 510 by 510.
    if (w > kPageSize || h > kPageSize) return false;
    if (cache.pages.empty()) cache.pages.emplace_back();
    Page* page = &cache.pages.back();
    // A 30 by 40 picture takes 32 by 42 with padding, so sixteen fill a shelf and the seventeenth
    // starts at x 0, y 42.
    if (page->x + w > kPageSize) {
        page->x = 0;
        page->y += page->shelf;
        page->shelf = 0;
    }
    // Tested after the wrap, which moves y. Only the last page takes new pictures, so room left in
    // earlier ones stays empty.
    if (page->y + h > kPageSize) {
        cache.pages.emplace_back();
        page = &cache.pages.back();
    }
    pageIndex = static_cast<int>(cache.pages.size()) - 1;
    px = page->x + kPadding;
    py = page->y + kPadding;
    for (int row = -kPadding; row < img.height + kPadding; ++row)
        for (int col = -kPadding; col < img.width + kPadding; ++col) {
            // Row -1 reads row 0, and the other edges likewise, so a sample just outside the
            // picture meets its own edge colour.
            const int sr = std::clamp(row, 0, img.height - 1), sc = std::clamp(col, 0, img.width - 1);
            page->pixels[static_cast<size_t>((py + row) * kPageSize + px + col)] =
                img.pixels[static_cast<size_t>(sr * img.width + sc)];
        }
    page->x += w;
    page->shelf = std::max(page->shelf, h);
    page->dirty = true;
    return true;
}

std::unique_ptr<Entry> Make(Cache& cache, const Sprite& sprite) {
    auto entry = std::make_unique<Entry>();
    // Steps skipped below keep -1, which Get turns into null. The entry is stored even when
    // nothing can be drawn, so the work is not repeated.
    entry->page.fill(-1);
    if (sprite.width <= 0 || sprite.height <= 0 ||
        sprite.pixels.size() != static_cast<size_t>(sprite.width * sprite.height))
        return entry;
    for (int step = 0; step < RotatedSpriteCache::kSteps; ++step) {
        const PixelRotation::Image img =
            PixelRotation::Rotate(sprite.pixels.data(), sprite.width, sprite.height,
                                  static_cast<float>(step) * RotatedSpriteCache::kStepDegrees);
        int page = -1, x = 0, y = 0;
        if (img.width <= 0 || !Place(cache, img, page, x, y)) continue;
        RotatedSpriteCache::Turned& t = entry->turned[static_cast<size_t>(step)];
        entry->page[static_cast<size_t>(step)] = page;
        t.width = img.width;
        t.height = img.height;
        t.centreX = img.centreX;
        t.centreY = img.centreY;
        // The padding is left out: a 30-pixel-wide picture placed at x 1 spans 1/512 to 31/512.
        t.uvMin = {static_cast<float>(x) / kPageSize, static_cast<float>(y) / kPageSize};
        t.uvMax = {static_cast<float>(x + img.width) / kPageSize,
                   static_cast<float>(y + img.height) / kPageSize};
    }
    return entry;
}

// Makes every page's texture current on the device: all of them after a change of device, the
// changed ones otherwise.
void Upload(Cache& cache, RenderDevice& device) {
    const bool fresh = cache.deviceSerial != device.serial();
    for (Page& p : cache.pages) {
        if (fresh || p.texture == 0) {
            p.texture = device.CreateTexture(kPageSize, kPageSize, p.pixels.data());
        } else if (p.dirty) {
            device.UpdateTexture(p.texture, p.pixels.data());
        }
        p.dirty = false;
    }
    cache.deviceSerial = device.serial();
}

}  // namespace

int RotatedSpriteCache::StepOf(float degrees) {
    // 353 degrees rounds to 24 and wraps to 0; -20 rounds to -1, which % leaves negative, so
    // adding kSteps gives 23.
    const int step = static_cast<int>(std::lround(degrees / kStepDegrees)) % kSteps;
    return step < 0 ? step + kSteps : step;
}

const RotatedSpriteCache::Turned* RotatedSpriteCache::Get(const Sprite& sprite, int step) {
    RenderDevice* device = RenderDevice::Current();
    if (!device || step < 0 || step >= kSteps) return nullptr;
    Cache& cache = GetCache();
    auto it = cache.entries.find(&sprite);
    if (it == cache.entries.end()) it = cache.entries.emplace(&sprite, Make(cache, sprite)).first;
    const Entry& entry = *it->second;
    const int page = entry.page[static_cast<size_t>(step)];
    if (page < 0) return nullptr;
    if (cache.deviceSerial != device->serial() || cache.pages[static_cast<size_t>(page)].dirty)
        Upload(cache, *device);
    Turned& t = it->second->turned[static_cast<size_t>(step)];
    // Copied on each call, because Upload may have given the page another texture since the entry
    // was made.
    t.texture = cache.pages[static_cast<size_t>(page)].texture;
    return t.texture ? &t : nullptr;
}

void RotatedSpriteCache::Clear() {
    Cache& cache = GetCache();
    RenderDevice* device = RenderDevice::Current();
    // A texture id is destroyed only on the device that made it.
    if (device && device->serial() == cache.deviceSerial)
        for (Page& p : cache.pages)
            if (p.texture) device->DestroyTexture(p.texture);
    cache.entries.clear();
    cache.pages.clear();
    cache.deviceSerial = 0;
}

int RotatedSpriteCache::size() {
    return static_cast<int>(GetCache().entries.size());
}

}  // namespace engine
