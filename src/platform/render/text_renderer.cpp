/*
 * Turns strings into textures in a pixel font and keeps the results for reuse. Render and
 * RenderWithCopies pack a request into a Key for Lookup, which returns the cached image or has
 * Make build one. Make lays the glyphs out in font pixels, marks ink and outline in a mask, and
 * enlarges that mask by a whole factor into a texture. Measure runs the same layout without
 * touching the cache or a device. The font and the cache are function statics shared by these
 * calls, and the cached textures belong to one device at a time, told apart by its serial.
 */
#include "platform/render/text_renderer.h"

#include <algorithm>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/render/pixel_art.h"

namespace engine {

namespace {

constexpr size_t kCacheCapacity = 1024;
constexpr int kMaxPixelSize = 512;
constexpr int kFirstChar = 32;  // the font's frame 0
constexpr int kLastChar = 126;
// 126 - 32 + 1 = 95, the frame right after '~', so the font needs at least 96 frames.
constexpr int kMissingFrame = kLastChar - kFirstChar + 1;
constexpr int kAscent = 7, kDescent = 2, kLineGap = 2;  // font pixels
constexpr int kGlyphHeight = kAscent + kDescent;
constexpr int kLineHeight = kGlyphHeight + kLineGap;
constexpr int kEm = 10;  // font pixels that a requested pixel size counts as one scale step
constexpr uint32_t kOutlineRgb[3] = {20, 16, 28};

struct Font {
    bool tried = false;
    // Glyph frames: one per character from space to '~', then the missing-character box.
    std::vector<PixelFrame> glyphs;
};

// Reads the font on the first call. A failure is remembered too, so the error is logged once and
// later calls get an empty glyph list, which callers must check before they lay out text.
const Font& GetFont() {
    static Font font;
    if (font.tried) return font;
    font.tried = true;
    PixelArt art;
    std::string error;
    const std::string path = Assets::Path("fonts/pixel.txt");
    if (!PixelArt::Load(path, art, error)) {
        Log::Error("[Text] The pixel font cannot be read\n <error>: " + error);
        return font;
    }
    const bool complete = static_cast<int>(art.frames.size()) > kMissingFrame &&
                          std::all_of(art.frames.begin(), art.frames.end(),
                                      [](const PixelFrame& f) { return f.height == kGlyphHeight; });
    if (!complete) {
        Log::Error("[Text] The pixel font lacks glyphs or has glyphs of the wrong height\n <path>: " + path);
        return font;
    }
    // Filled in after both checks, so the list is either empty or holds every frame FrameOf can
    // return. That is why glyphs are indexed elsewhere without a range check.
    font.glyphs = std::move(art.frames);
    return font;
}

// Next code point of UTF-8 text (a malformed byte counts as one unknown character).
uint32_t NextCodePoint(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b = byte(i++);
    if (b < 0x80) return b;
    // The lead byte tells how many continuation bytes follow. A stray continuation byte (0x80 to
    // 0xBF) gets 0 and ends as U+FFFD.
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. C3 A9
    // gives 3, then 3 << 6 | 0x29 = 0xE9.
    uint32_t cp = b & (0x3F >> extra);
    // Stops at the end of the string or at a byte that is no continuation, so a cut-off sequence
    // does not swallow the character after it.
    for (int k = 0; k < extra && i < s.size() && (byte(i) & 0xC0) == 0x80; ++k)
        cp = (cp << 6) | (byte(i++) & 0x3F);
    return extra == 0 ? 0xFFFD : cp;
}

// 'A' (65) gives frame 33. A tab counts as one space, and whatever lies outside 32 to 126 shows
// the missing-character box.
int FrameOf(uint32_t cp) {
    if (cp == '\t') cp = ' ';
    return cp >= kFirstChar && cp <= kLastChar ? static_cast<int>(cp) - kFirstChar : kMissingFrame;
}

// A text laid out in font pixels: glyph frames and their pen positions.
struct Placed {
    int frame, x, line;
};
struct Layout {
    std::vector<Placed> glyphs;
    std::vector<int> lineWidths;
    int width = 0;  // widest line, font pixels
};

// Pen step to the next glyph: its width plus a gap of one, plus one more for the second strike of
// bold. A glyph 5 wide steps 6, or 7 in bold.
int Advance(const Font& f, int frame, bool bold) {
    return f.glyphs[static_cast<size_t>(frame)].width + 1 + (bold ? 1 : 0);
}

// Greedy word wrap at `wrap` font pixels (0: only at line breaks); a word wider than a line is
// broken between characters.
Layout LayOut(const Font& f, const std::string& text, int wrap, bool bold) {
    Layout out;
    std::vector<int> frames;
    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = NextCodePoint(text, i);
        // -1 marks a line break; real frames start at 0.
        frames.push_back(cp == '\n' ? -1 : FrameOf(cp));
    }
    const int space = FrameOf(' ');
    int line = 0, x = 0;
    const auto endLine = [&]() {
        // Trailing spaces and the gap after the last glyph do not count.
        int w = 0;
        for (const Placed& g : out.glyphs)
            if (g.line == line && g.frame != space)
                w = std::max(w, g.x + f.glyphs[static_cast<size_t>(g.frame)].width + (bold ? 1 : 0));
        out.lineWidths.push_back(w);
        out.width = std::max(out.width, w);
        ++line;
        x = 0;
    };
    for (size_t i = 0; i < frames.size();) {
        if (frames[i] < 0) {
            endLine();
            ++i;
            continue;
        }
        if (frames[i] == space) {
            // Spaces at the start of a line are dropped, so text cannot be indented with them.
            if (x > 0) out.glyphs.push_back({space, x, line});
            if (x > 0) x += Advance(f, space, bold);
            ++i;
            continue;
        }
        size_t end = i;
        int wordWidth = 0;
        while (end < frames.size() && frames[end] >= 0 && frames[end] != space)
            wordWidth += Advance(f, frames[end++], bold);
        // The -1 takes off the gap after the word's last glyph: three glyphs 5 wide advance 18 but
        // need 17, so they still fit a wrap of 17.
        if (wrap > 0 && x > 0 && x + wordWidth - 1 > wrap) {
            // Here x > 0 means a space was placed just before, since a word ends at a space, a
            // line break or the end of the text. The pop therefore never removes a visible glyph.
            out.glyphs.pop_back();  // the space before the word
            endLine();
        }
        for (; i < end; ++i) {
            const int adv = Advance(f, frames[i], bold);
            // Breaks inside a word too wide for a line. The x > 0 test lets a glyph wider than the
            // wrap stand alone instead of ending empty lines.
            if (wrap > 0 && x > 0 && x + adv - 1 > wrap) endLine();
            out.glyphs.push_back({frames[i], x, line});
            x += adv;
        }
    }
    // Closes the last line, so there is at least one, and "a\n" counts as two.
    endLine();
    return out;
}

// Rounds to whole font pixels but never down to nothing: 4 at scale 3 gives 1, and 1 at scale 4
// also gives 1.
int OutlineFontPixels(int outline, int scale) {
    return outline > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(outline) / scale))) : 0;
}

// The last line has no gap below it. Two lines with o = 1 at scale 2 are (22 - 2 + 2) * 2 = 44
// pixels high.
Vec2 ImageSize(const Layout& l, int scale, int o) {
    const int lines = static_cast<int>(l.lineWidths.size());
    return {static_cast<float>((l.width + 2 * o) * scale),
            static_cast<float>((lines * kLineHeight - kLineGap + 2 * o) * scale)};
}

// Holds whatever changes the pixels, colours included, because they are baked into the texture. A
// new style option must go in here, or requests that differ in it would share one image.
struct Key {
    std::string text;
    int size, wrap, outline, align;
    uint32_t colour;
    bool bold;
    // RenderWithCopies: font pixels each outline copy moves diagonally (0: none), and their colour.
    int copyStep = 0;
    uint32_t copyColour = 0;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    size_t operator()(const Key& k) const {
        size_t h = std::hash<std::string>()(k.text);
        for (uint64_t v :
             {uint64_t(k.size), uint64_t(k.wrap), uint64_t(k.outline), uint64_t(k.align), uint64_t(k.colour),
              uint64_t(k.bold), uint64_t(k.copyStep), uint64_t(k.copyColour)})
            h = h * 1099511628211ull ^ v;
        return h;
    }
};
// The index stores list iterators. They stay valid while other entries come and go, but an entry
// must leave both containers together.
struct Cache {
    uint64_t deviceSerial = 0;
    std::list<std::pair<Key, TextImage>> lru;  // most recent first
    std::unordered_map<Key, std::list<std::pair<Key, TextImage>>::iterator, KeyHash> index;
};
Cache& GetCache() {
    static Cache cache;
    return cache;
}

TextImage Make(const Key& k, Color color, RenderDevice* device) {
    const Font& font = GetFont();
    if (font.glyphs.empty() || k.text.empty()) return {};
    const int scale = TextRenderer::ScaleFor(k.size);
    const Layout layout = LayOut(font, k.text, k.wrap / scale, k.bold);
    const int o = OutlineFontPixels(k.outline, scale);
    const Vec2 size = ImageSize(layout, scale, o);
    int fw = layout.width + 2 * o, fh = static_cast<int>(size.y) / scale;
    TextImage image{0, static_cast<int>(size.x), static_cast<int>(size.y)};
    // Text of nothing but spaces has width 0 without an outline and also ends here, with texture
    // 0.
    if (!device || fw <= 0 || fh <= 0) return image;
    // Ink in font pixels (1), then the outline around it (2).
    std::vector<uint8_t> mask(static_cast<size_t>(fw * fh), 0);
    for (const Placed& g : layout.glyphs) {
        const PixelFrame& glyph = font.glyphs[static_cast<size_t>(g.frame)];
        const int lineW = layout.lineWidths[static_cast<size_t>(g.line)];
        const TextAlign align = static_cast<TextAlign>(k.align);
        // Line widths leave out trailing spaces, so alignment follows the visible glyphs. In a
        // block 20 wide, a centred line of 13 shifts by 3.
        const int shift = align == TextAlign::Center  ? (layout.width - lineW) / 2
                          : align == TextAlign::Right ? layout.width - lineW
                                                      : 0;
        const int ox = o + shift + g.x, oy = o + g.line * kLineHeight;
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x) {
                // Any texel that is not fully transparent counts as ink; the font's own colours
                // are ignored.
                if (UnpackRGBA8(glyph.At(x, y)).a <= 0) continue;
                // Bold strikes the glyph twice, the second time one font pixel to the right.
                for (int b = 0; b <= (k.bold ? 1 : 0); ++b) {
                    const int px = ox + x + b, py = oy + y;
                    // Trailing spaces are placed but not measured, so they can reach past the
                    // right edge.
                    if (px < fw && py < fh) mask[static_cast<size_t>(py * fw + px)] = 1;
                }
            }
    }
    if (k.copyStep > 0) {
        // The ink sits `n` font pixels in from every side; a texel is outline where the ink of any
        // copy moved n each way diagonally lands, unless the text's own ink covers it.
        const int n = k.copyStep;
        const int iw = fw, ih = fh;
        const int cw = iw + 2 * n, ch = ih + 2 * n;
        std::vector<uint8_t> composed(static_cast<size_t>(cw * ch), 0);
        for (int y = 0; y < ih; ++y)
            for (int x = 0; x < iw; ++x) {
                if (mask[static_cast<size_t>(y * iw + x)] != 1) continue;
                // In the enlarged canvas the text sits at +n, so offsets 0 and 2n are moves of -n
                // and +n. With n = 1, ink at (3, 4) goes to (4, 5) and its copies to (3, 4), (5,
                // 4), (3, 6) and (5, 6).
                for (const int dy : {0, 2 * n})
                    for (const int dx : {0, 2 * n}) {
                        uint8_t& m = composed[static_cast<size_t>((y + dy) * cw + x + dx)];
                        if (m == 0) m = 2;
                    }
            }
        // A second pass, after all copies, so that the ink replaces any copy beneath it.
        for (int y = 0; y < ih; ++y)
            for (int x = 0; x < iw; ++x)
                if (mask[static_cast<size_t>(y * iw + x)] == 1)
                    composed[static_cast<size_t>((y + n) * cw + x + n)] = 1;
        mask.swap(composed);
        // The enlargement below indexes the mask by fw and divides by scale, so the mask, fw, fh
        // and the image size must change together.
        fw = cw;
        fh = ch;
        image.width = cw * scale;
        image.height = ch * scale;
    }
    if (o > 0) {
        // Writes to a copy while reading the original, so the two stay separate and the outline is
        // exactly o wide, corners included.
        std::vector<uint8_t> lined = mask;
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x) {
                if (mask[static_cast<size_t>(y * fw + x)] != 1) continue;
                for (int dy = -o; dy <= o; ++dy)
                    for (int dx = -o; dx <= o; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= fw || ny >= fh) continue;
                        uint8_t& m = lined[static_cast<size_t>(ny * fw + nx)];
                        if (m == 0) m = 2;
                    }
            }
        mask.swap(lined);
    }
    const uint32_t ink = PackRGBA8(color);
    // The dark outline takes the text's alpha and fades with it; copies bring their own colour and
    // alpha.
    const uint32_t dark = k.copyStep > 0 ? k.copyColour
                                         : PackRGBA8(Color(kOutlineRgb[0] / 255.0f, kOutlineRgb[1] / 255.0f,
                                                           kOutlineRgb[2] / 255.0f, color.a));
    std::vector<uint32_t> pixels(static_cast<size_t>(image.width * image.height), 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Each font pixel becomes a scale x scale block: at scale 2, columns 0 and 1 read mask
            // column 0.
            const uint8_t m = mask[static_cast<size_t>((y / scale) * fw + x / scale)];
            if (m) pixels[static_cast<size_t>(y * image.width + x)] = m == 1 ? ink : dark;
        }
    image.texture = device->CreateTexture(image.width, image.height, pixels.data());
    return image;
}

// The cached image for the key, made on the current device when missing.
TextImage Lookup(Key&& key, Color color) {
    RenderDevice* device = RenderDevice::Current();
    Cache& cache = GetCache();
    const uint64_t serial = device ? device->serial() : 0;
    if (serial != cache.deviceSerial) {
        // Textures of another device mean nothing here (that device may be gone).
        cache.lru.clear();
        cache.index.clear();
        cache.deviceSerial = serial;
    }
    if (auto it = cache.index.find(key); it != cache.index.end()) {
        // Splicing moves the entry to the front without invalidating its iterator, so the index
        // needs no update.
        cache.lru.splice(cache.lru.begin(), cache.lru, it->second);
        return it->second->second;
    }
    // An image with texture 0 is cached like any other, so a failed one is not retried while its
    // entry remains.
    TextImage image = Make(key, color, device);
    cache.lru.emplace_front(key, image);
    cache.index[key] = cache.lru.begin();
    while (cache.lru.size() > kCacheCapacity) {
        auto& last = cache.lru.back();
        // The id of an evicted image is dead from here on. The image just made is at the front and
        // cannot be the one dropped.
        if (device && last.second.texture) device->DestroyTexture(last.second.texture);
        // `last` refers into the list node, so the index entry has to go before pop_back destroys
        // the key.
        cache.index.erase(last.first);
        cache.lru.pop_back();
    }
    return image;
}

}  // namespace

TextImage TextRenderer::Render(const std::string& text, int pixelSize, Color color, int wrapWidth, bool bold,
                               int outline, TextAlign align) {
    if (text.empty() || pixelSize <= 0) return {};
    // Negative wrap and outline become 0 so that equivalent requests share one entry. The colour
    // also travels unpacked, because Make needs its alpha for the outline.
    return Lookup(Key{text, std::clamp(pixelSize, 1, kMaxPixelSize), std::max(wrapWidth, 0),
                      std::max(outline, 0), static_cast<int>(align), PackRGBA8(color), bold},
                  color);
}

TextImage TextRenderer::RenderWithCopies(const std::string& text, int pixelSize, Color color, Color copyColor,
                                         int step, int wrapWidth, bool bold, TextAlign align) {
    if (text.empty() || pixelSize <= 0) return {};
    if (step <= 0) return Render(text, pixelSize, color, wrapWidth, bold, 0, align);
    Key key{text,
            std::clamp(pixelSize, 1, kMaxPixelSize),
            std::max(wrapWidth, 0),
            0,
            static_cast<int>(align),
            PackRGBA8(color),
            bold};
    // The key's outline stays 0, so Make skips its outline pass and the copies alone surround the
    // text.
    key.copyStep = step;
    key.copyColour = PackRGBA8(copyColor);
    return Lookup(std::move(key), color);
}

// Leaves out any outline, and repeats the layout on every call since nothing is cached.
Vec2 TextRenderer::Measure(const std::string& text, int pixelSize, int wrapWidth, bool bold) {
    if (text.empty() || pixelSize <= 0) return {};
    const Font& font = GetFont();
    if (font.glyphs.empty()) return {};
    const int scale = ScaleFor(pixelSize);
    return ImageSize(LayOut(font, text, std::max(wrapWidth, 0) / scale, bold), scale, 0);
}

// Includes the gap below the line: size 16 has scale 2 and gives 22.
int TextRenderer::LineHeight(int pixelSize, bool /*bold*/) {
    return pixelSize > 0 ? kLineHeight * ScaleFor(pixelSize) : 0;
}

int TextRenderer::ScaleFor(int pixelSize) {
    // Rounds to the nearest step, halves up: 14 gives 1, 15 gives 2, 25 gives 3. Sizes below 5
    // would give 0 and are raised to 1; 512 and above give 51.
    return std::max(1, (std::clamp(pixelSize, 1, kMaxPixelSize) + kEm / 2) / kEm);
}

void TextRenderer::ClearCache() {
    Cache& cache = GetCache();
    RenderDevice* device = RenderDevice::Current();
    // With another device current, the ids are not its own, so they are forgotten without being
    // destroyed.
    if (device && device->serial() == cache.deviceSerial)
        for (auto& [key, image] : cache.lru)
            if (image.texture) device->DestroyTexture(image.texture);
    cache.lru.clear();
    cache.index.clear();
}

int TextRenderer::cacheSize() {
    // Counts entries without a texture too.
    return static_cast<int>(GetCache().lru.size());
}

}  // namespace engine
