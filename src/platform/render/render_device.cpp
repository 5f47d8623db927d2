/*
 * Tracks the process-wide current device, numbers each new device from 1 upwards, and converts
 * colours to and from packed bytes.
 */
#include "platform/render/render_device.h"

#include <cstring>

namespace engine {

namespace {
RenderDevice* current = nullptr;
uint64_t nextSerial = 1;

uint8_t ToByte(float v) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f);
}
}  // namespace

RenderDevice::RenderDevice() : serial_(nextSerial++) {}

RenderDevice::~RenderDevice() {
    if (current == this) current = nullptr;
}

bool RenderDevice::ReadPixels(std::vector<uint32_t>& /*rgba8*/) {
    return false;
}

RenderDevice* RenderDevice::Current() {
    return current;
}

void RenderDevice::SetCurrent(RenderDevice* device) {
    current = device;
}

uint32_t PackRGBA8(Color c) {
    const uint8_t bytes[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    uint32_t out;
    // Copying bytes keeps R first in memory whatever the byte order, which shifting into an
    // integer would not.
    std::memcpy(&out, bytes, 4);
    return out;
}

Color UnpackRGBA8(uint32_t rgba8) {
    uint8_t bytes[4];
    std::memcpy(bytes, &rgba8, 4);
    return Color::FromRGBA8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace engine
