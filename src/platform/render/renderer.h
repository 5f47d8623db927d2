#pragma once

#include <functional>

namespace engine {

class RenderDevice;

// Draws a frame of the current engine: the world through the main camera (every enabled
// WorldDrawable on an active object, sorted), then the overlays (interface canvases, fades).
class Renderer {
  public:
    // Clears to the main camera's background (black without a camera), draws the world, then the
    // overlays, lower order first. The caller presents.
    static void RenderFrame(RenderDevice& device);
    // Adds a drawing step after the world; returns a handle for RemoveOverlay. Per engine.
    static int AddOverlay(int order, std::function<void(RenderDevice&)> draw);
    // Removes an overlay; unknown handles are ignored.
    static void RemoveOverlay(int handle);
    // Number of world drawables the last RenderFrame asked to draw.
    static int lastDrawableCount();
};

}  // namespace engine
