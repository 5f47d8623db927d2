#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/pixel_art.h"
#include "platform/render/sprite.h"

namespace engine {

class RenderDevice;

// Every sprite file under assets/sprites, parsed once at first use and packed into shared atlas
// pages per device. Sprites are named by their path under assets/sprites without ".txt"
// ("items/coin"); "builtin/white" is a 1x1 white pixel. Pointers stay valid until Reload.
// A malformed file is logged (file and line) and left out; its name then finds nothing.
class SpriteLibrary {
  public:
    // Frame 0 of a sprite, or null when no such sprite exists.
    static const Sprite* Get(std::string_view name);
    // A frame of a sprite, or null when the sprite or frame does not exist.
    static const Sprite* Get(std::string_view name, int frame);
    // Frames in the sprite's file; 0 for an unknown name.
    static int FrameCount(std::string_view name);
    // Adds (or replaces) a sprite made in code; an existing name's old pointers then dangle.
    static void Add(std::string_view name, const PixelArt& art);
    // Makes sure every sprite's texture lives on `device` (the renderer calls it each frame).
    static void Prepare(RenderDevice& device);
    // The messages of the files that failed to load ("<file>:<line>: <what>").
    static const std::vector<std::string>& Errors();
    // Forgets every sprite and texture reference; the next use reads the files again.
    static void Reload();
    // Every sprite name, sorted.
    static std::vector<std::string> Names();
};

}  // namespace engine
