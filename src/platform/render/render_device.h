#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

// Handle of a texture on one device; 0 means none (plain colour).
using TextureId = uint32_t;

// One corner of a triangle: position in target pixels (origin top-left, y down), colour that
// multiplies the texture, texture coordinates normalised 0..1.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

enum class BlendMode { Alpha, Additive };

// Where frames are drawn: an SDL window, an offscreen surface or nothing (tests). Every draw is
// a list of triangles; textures are sampled with nearest filtering.
class RenderDevice {
  public:
    RenderDevice();
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Size of the drawing target in pixels (the logical size for a letterboxed window).
    virtual int width() const = 0;
    virtual int height() const = 0;
    // A w x h texture from RGBA8 pixels (bytes R, G, B, A, row by row from the top); null pixels
    // give a transparent texture. Returns 0 when the device cannot make it.
    virtual TextureId CreateTexture(int w, int h, const uint32_t* rgba8) = 0;
    // Replaces every pixel of the texture (same size as created).
    virtual void UpdateTexture(TextureId texture, const uint32_t* rgba8) = 0;
    // Frees the texture; unknown ids are ignored.
    virtual void DestroyTexture(TextureId texture) = 0;
    // Fills the whole target (and the letterbox bars) with a colour.
    virtual void Clear(Color color) = 0;
    // Textured triangles (plain coloured with texture 0); `indices` has `ni` entries, three per
    // triangle, into `vertices`. Unknown textures draw nothing.
    virtual void DrawGeometry(TextureId texture, const Vertex* vertices, int nv, const int* indices, int ni,
                              BlendMode blend = BlendMode::Alpha) = 0;
    // Restricts drawing to a rectangle of target pixels (top-left origin); null removes it.
    virtual void SetClipRect(const Rect* pixels) = 0;
    // Shows the frame (window) or finishes it (offscreen).
    virtual void Present() = 0;
    // Writes what is drawn so far as a PNG; false (with a log line) when it cannot.
    virtual bool SavePng(const std::string& path) = 0;
    // Copies what is drawn so far, width() x height() RGBA8 pixels from the top row; false when the
    // device keeps no pixels (null device).
    virtual bool ReadPixels(std::vector<uint32_t>& rgba8);

    // Output pixels per target pixel and where the target's origin lands on the output: a vertex
    // at target position p is drawn at the whole output pixel round(p * scale + offset).
    virtual float outputScale() const { return 1; }
    virtual Vec2 outputOffset() const { return {0, 0}; }

    // Distinct for every device made during a run; caches keyed on a device use it, since a new
    // device may reuse a freed one's address.
    uint64_t serial() const { return serial_; }

    // The device the running game draws with (null in pure logic tests). Not owned.
    static RenderDevice* Current();
    // Makes `device` current; a device being destroyed clears itself.
    static void SetCurrent(RenderDevice* device);

  private:
    uint64_t serial_;
};

// A device that draws nothing but counts what it was asked to draw.
std::unique_ptr<RenderDevice> CreateNullDevice(int w = 1920, int h = 1080);

// Packs a colour into the RGBA8 layout textures use (bytes R, G, B, A in memory).
uint32_t PackRGBA8(Color c);
// Inverse of PackRGBA8.
Color UnpackRGBA8(uint32_t rgba8);

}  // namespace engine
