/*
 * Turns a pixel picture without blending, so the result holds only colours of the source.
 * Multiples of 90 degrees are copied exactly by QuarterTurn. Other angles take steps that depend
 * on their order: find the outline colour, set the inside apart from it, sample the inside onto a
 * larger canvas, then draw a new outline where the old one touched. Both ways end in Crop, which
 * keeps the rotation centre in step with the cut.
 */
#include "platform/skeleton/pixel_rotation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/math.h"
#include "platform/render/render_device.h"

namespace engine {

namespace {

constexpr int kSub = 4;  // samples per pixel along each axis
constexpr int kMargin = 2;

// Any alpha above zero counts, so a half-transparent pixel is handled as a solid one.
bool Opaque(uint32_t p) {
    return UnpackRGBA8(p).a > 0;
}

// Exact quarter turns (counter-clockwise, `quarters` 0 to 3) of the whole picture.
PixelRotation::Image QuarterTurn(const uint32_t* src, int w, int h, int quarters) {
    PixelRotation::Image out;
    const bool swap = quarters % 2 == 1;
    out.width = swap ? h : w;
    out.height = swap ? w : h;
    out.pixels.resize(static_cast<size_t>(out.width * out.height));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int dx = x, dy = y;
            // In a 3 by 2 picture the top right pixel (2, 0) gets dx = 0 and dy = 3 - 1 - 2 = 0,
            // the top left of the 2 by 3 result.
            if (quarters == 1) {
                dx = y;
                dy = w - 1 - x;
            } else if (quarters == 2) {
                dx = w - 1 - x;
                dy = h - 1 - y;
            } else if (quarters == 3) {
                dx = h - 1 - y;
                dy = x;
            }
            out.pixels[static_cast<size_t>(dy * out.width + dx)] = src[y * w + x];
        }
    out.centreX = out.width * 0.5f;
    out.centreY = out.height * 0.5f;
    return out;
}

// The image cut to its opaque pixels; empty when there is none.
PixelRotation::Image Crop(const std::vector<uint32_t>& px, int w, int h, float cx, float cy) {
    // The bounds start inverted, so `right` is still -1 if no opaque pixel was met.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Opaque(px[static_cast<size_t>(y * w + x)])) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    PixelRotation::Image out;
    if (right < 0) return out;
    out.width = right - left + 1;
    out.height = bottom - top + 1;
    out.pixels.resize(static_cast<size_t>(out.width * out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<size_t>(y * out.width + x)] =
                px[static_cast<size_t>((y + top) * w + x + left)];
    // The centre is given relative to the cut picture and may lie outside it, even below zero,
    // when the opaque pixels are all to one side.
    out.centreX = cx - static_cast<float>(left);
    out.centreY = cy - static_cast<float>(top);
    return out;
}

}  // namespace

PixelRotation::Image PixelRotation::Rotate(const uint32_t* src, int w, int h, float degrees) {
    if (!src || w <= 0 || h <= 0) return {};
    // fmod keeps the sign, so -90 stays -90 and the next line makes it 270, three quarter turns.
    float turn = std::fmod(degrees, 360.0f);
    if (turn < 0) turn += 360.0f;
    const float quarters = turn / 90.0f;
    // The tolerance absorbs rounding in the angle. 359.999 degrees gives about 3.99999 quarters,
    // which rounds to 4, and the remainder by 4 turns that into no rotation.
    if (std::fabs(quarters - std::round(quarters)) < 1e-4f) {
        Image q = QuarterTurn(src, w, h, static_cast<int>(std::lround(quarters)) % 4);
        return Crop(q.pixels, q.width, q.height, q.centreX, q.centreY);
    }
    const auto at = [&](int x, int y) { return src[y * w + x]; };
    // Outside the picture counts as transparent, so opaque pixels on its border are edge pixels
    // too.
    const auto transparentAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h || !Opaque(at(x, y));
    };

    // The outline colour is the one most of the picture's edge is drawn in.
    std::vector<std::pair<uint32_t, int>> edgeColours;
    std::vector<uint8_t> edge(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!Opaque(at(x, y))) continue;
            // Only the four direct neighbours count; touching transparency at a corner does not
            // make an edge.
            if (!(transparentAt(x - 1, y) || transparentAt(x + 1, y) || transparentAt(x, y - 1) ||
                  transparentAt(x, y + 1)))
                continue;
            edge[static_cast<size_t>(y * w + x)] = 1;
            auto it = std::find_if(edgeColours.begin(), edgeColours.end(),
                                   [&](const auto& e) { return e.first == at(x, y); });
            if (it == edgeColours.end())
                edgeColours.push_back({at(x, y), 1});
            else
                ++it->second;
        }
    // Any opaque picture has an edge, at least in its topmost opaque row, so no edge colours means
    // nothing to draw.
    if (edgeColours.empty()) return {};
    // On a tie the colour met first, row by row from the top, wins.
    const uint32_t outline = std::max_element(edgeColours.begin(), edgeColours.end(), [](auto& a, auto& b) {
                                 return a.second < b.second;
                             })->first;
    // Inside: every opaque pixel but the outer outline; rim: the inside next to that outline.
    std::vector<uint8_t> inside(static_cast<size_t>(w * h), 0), rim(static_cast<size_t>(w * h), 0);
    bool anyInside = false;
    for (int i = 0; i < w * h; ++i) {
        // Both conditions are needed: an edge pixel of another colour stays, and so does a pixel
        // of the outline colour that lies away from the edge.
        inside[static_cast<size_t>(i)] =
            Opaque(src[i]) && !(edge[static_cast<size_t>(i)] && src[i] == outline);
        anyInside = anyInside || inside[static_cast<size_t>(i)];
    }
    const bool redrawOutline = anyInside;
    if (!anyInside)  // all outline (a thin line): turn it as it is
        for (int i = 0; i < w * h; ++i)
            inside[static_cast<size_t>(i)] = Opaque(src[i]);
    if (redrawOutline)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!inside[static_cast<size_t>(y * w + x)]) continue;
                // Diagonal neighbours count here. The `rim` test ends the outer loop, as the break
                // below leaves only the inner one.
                for (int oy = -1; oy <= 1 && !rim[static_cast<size_t>(y * w + x)]; ++oy)
                    for (int ox = -1; ox <= 1; ++ox) {
                        const int nx = x + ox, ny = y + oy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const size_t n = static_cast<size_t>(ny * w + nx);
                        if (edge[n] && src[n] == outline) {
                            rim[static_cast<size_t>(y * w + x)] = 1;
                            break;
                        }
                    }
            }

    // Size of the turned picture, with room for the new outline.
    const float r = turn * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    // A 10 by 4 picture at 30 degrees needs 8.66 + 2 = 10.66 by 5 + 3.46 = 8.46; rounded up and
    // with both margins, that is 15 by 13.
    const float bw = std::fabs(cs) * w + std::fabs(sn) * h, bh = std::fabs(sn) * w + std::fabs(cs) * h;
    const int W = static_cast<int>(std::ceil(bw)) + 2 * kMargin,
              H = static_cast<int>(std::ceil(bh)) + 2 * kMargin;
    const float dcx = W * 0.5f, dcy = H * 0.5f, scx = w * 0.5f, scy = h * 0.5f;
    // Source pixel under a point of the turned picture (image coordinates, y down); -1 outside.
    const auto sourceOf = [&](float X, float Y) {
        const float qx = X - dcx, qy = dcy - Y;  // y up about the centre
        // Rotates the point back by the same angle. Going from result to source gives each result
        // pixel an answer, where going forward could leave holes.
        const float px = cs * qx + sn * qy, py = -sn * qx + cs * qy;
        // floor and not a plain cast, which would round -0.5 up to 0 and let points just outside
        // count as the first column or row.
        const int sx = static_cast<int>(std::floor(px + scx)), sy = static_cast<int>(std::floor(scy - py));
        if (sx < 0 || sy < 0 || sx >= w || sy >= h || !inside[static_cast<size_t>(sy * w + sx)]) return -1;
        return sy * w + sx;
    };

    std::vector<uint32_t> out(static_cast<size_t>(W * H), 0);
    std::vector<uint8_t> outRim(static_cast<size_t>(W * H), 0);
    // Sixteen samples can show at most sixteen colours. The arrays are reused between pixels, and
    // only their first `kinds` entries are valid.
    std::array<uint32_t, kSub * kSub> seen{};
    std::array<int, kSub * kSub> counts{};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int covered = 0, kinds = 0;
            bool touchesRim = false;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    // Samples lie at the middle of each sub-square: 0.125, 0.375, 0.625 and 0.875
                    // along both axes.
                    const int s = sourceOf(x + (sx + 0.5f) / kSub, y + (sy + 0.5f) / kSub);
                    if (s < 0) continue;
                    ++covered;
                    touchesRim = touchesRim || rim[static_cast<size_t>(s)];
                    int k = 0;
                    while (k < kinds && seen[static_cast<size_t>(k)] != src[s])
                        ++k;
                    if (k == kinds) {
                        seen[static_cast<size_t>(kinds)] = src[s];
                        counts[static_cast<size_t>(kinds++)] = 0;
                    }
                    ++counts[static_cast<size_t>(k)];
                }
            const int centre = sourceOf(x + 0.5f, y + 0.5f);
            // Half the area, or the centre with a quarter: thin lines stay joined, wide ones even.
            const int n = kSub * kSub;
            // Of 16 samples, 8 are enough by themselves, or 4 if the centre hits the inside.
            if (!(covered * 2 >= n || (centre >= 0 && covered * 4 >= n))) continue;
            uint32_t colour = 0;
            if (centre >= 0) {
                colour = src[centre];
            } else {
                // Without a centre hit at least 8 samples were covered, so entry 0 exists. The
                // most frequent colour wins, the first seen on a tie.
                int best = 0;
                for (int k = 1; k < kinds; ++k)
                    if (counts[static_cast<size_t>(k)] > counts[static_cast<size_t>(best)]) best = k;
                colour = seen[static_cast<size_t>(best)];
            }
            out[static_cast<size_t>(y * W + x)] = colour;
            // One sample on the rim is enough to mark the pixel for the outline pass.
            outRim[static_cast<size_t>(y * W + x)] = touchesRim;
        }
    if (redrawOutline) {
        std::vector<uint32_t> lined = out;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (Opaque(out[static_cast<size_t>(y * W + x)])) continue;
                const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= W || ny[k] >= H) continue;
                    const size_t n = static_cast<size_t>(ny[k] * W + nx[k]);
                    // Only pixels that came from the rim get a line beside them, so parts that had
                    // no outline in the source gain none here.
                    if (outRim[n] && Opaque(out[n])) {
                        lined[static_cast<size_t>(y * W + x)] = outline;
                        break;
                    }
                }
            }
        out.swap(lined);
    }
    return Crop(out, W, H, dcx, dcy);
}

}  // namespace engine
