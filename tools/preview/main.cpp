// preview SKELETON.json ANIMATION OUT.png [--skin a+b] [--frames N] [--zoom PX]
// Draws ANIMATION (or every animation, one row each, with "all") as a strip of evenly spaced
// frames from its start to its end, offscreen, and saves the picture. Under each frame: its time,
// and the events and ends the animation reached since the previous frame.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/render/sprite_library.h"
#include "platform/render/text_renderer.h"
#include "platform/sdl/offscreen_device.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_mesh.h"

namespace {

using namespace engine;

// The defaults stand for whatever switches the command line leaves out. ParseArgs keeps `frames`
// and `zoom` within limits, and the picture size computed in main relies on that.
struct Options {
    std::string file, animation, out;
    std::string skin;  // "a+b"; empty: the first named skin
    int frames = 8;
    float zoom = 64;  // target pixels per skeleton unit (4 per art pixel)
};

// One sampled pose. The mesh is a finished copy of the pose, so the skeleton can move on to the
// next time without changing it.
struct Frame {
    SkeletonMesh mesh;  // skeleton units
    float time = 0;
    std::string notes;  // events and ends since the previous frame
};

void Usage() {
    std::fprintf(
        stderr, "usage: preview SKELETON.json ANIMATION|all OUT.png [--skin a+b] [--frames N] [--zoom PX]\n");
}

// Switches may stand anywhere among the three plain words. An unknown switch, or a known one at
// the very end without its value, is taken as a plain word, so the count is no longer three and
// the caller prints the usage.
bool ParseArgs(int argc, char** argv, Options& o) {
    std::vector<std::string> plain;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--skin" || a == "--frames" || a == "--zoom") && i + 1 < argc) {
            const std::string v = argv[++i];
            if (a == "--skin") o.skin = v;
            // Text that is no number reads as 0 and becomes 1, and 100 becomes 64. At least one
            // frame is therefore drawn.
            if (a == "--frames") o.frames = std::clamp(std::atoi(v.c_str()), 1, 64);
            if (a == "--zoom") o.zoom = std::clamp(static_cast<float>(std::atof(v.c_str())), 4.0f, 512.0f);
        } else {
            plain.push_back(a);
        }
    }
    if (plain.size() != 3) return false;
    o.file = plain[0];
    o.animation = plain[1];
    o.out = plain[2];
    return true;
}

Skin BuildSkin(const SkeletonData& data, const std::string& names) {
    Skin skin("Skin");
    if (names.empty()) {
        // "First" means first in the order of the `skins` container.
        if (!data.skins.empty()) skin.AddSkin(data.skins.begin()->second);
        return skin;
    }
    size_t start = 0;
    // The `<=` lets a trailing plus yield one last empty name: for "a+" the second round starts at
    // 2, the text's length, where substr still works. The loop normally ends at the break, when no
    // further plus is found.
    while (start <= names.size()) {
        const size_t plus = names.find('+', start);
        const std::string name =
            names.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        if (!data.FindSkin(name)) std::fprintf(stderr, "preview: no skin %s (ignored)\n", name.c_str());
        skin.AddSkin(data.FindSkin(name));
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    return skin;
}

// Poses the animation at evenly spaced times by playing it through an AnimationState, so the
// frames also show which events fire when.
std::vector<Frame> Sample(const std::shared_ptr<const SkeletonData>& data, const Skin& skin,
                          const Animation& anim, int count) {
    // Each call builds its own skeleton and state, so no row inherits a pose from the animation
    // before it.
    Skeleton skeleton(data);
    skeleton.SetSkin(skin);
    skeleton.SetSlotsToSetupPose();
    AnimationState state(data);
    std::string notes;
    // The listeners write into the local `notes` while Update runs. They are added before the
    // animation is set, so that nothing it reports on its first step is missed.
    state.AddEventListener(
        [&notes](TrackEntry&, const Event& e) { notes += (notes.empty() ? "" : " ") + e.name; });
    state.AddCompleteListener([&notes](TrackEntry&) { notes += notes.empty() ? "end" : " end"; });
    state.SetAnimation(0, anim, false);
    std::vector<Frame> frames(static_cast<size_t>(count));
    float previous = 0;
    for (int i = 0; i < count; ++i) {
        // The last frame falls exactly on the end: 2 seconds in 5 frames gives 0, 0.5, 1, 1.5 and
        // 2. A single frame is handled apart because count - 1 would divide by zero.
        const float t =
            count == 1 ? 0 : anim.duration * static_cast<float>(i) / static_cast<float>(count - 1);
        // The first step also covers time 0 exactly, so events keyed there show on frame 0.
        state.Update(i == 0 ? 1e-6f : t - previous);
        // Remembers the tiny first step as well, so the next step is shorter by the same amount
        // and the playing time does not drift from `t`.
        previous = i == 0 ? 1e-6f : t;
        // The order matters: Apply sets the bones' own values, UpdateWorldTransform works out
        // their places from them, and Build reads those places.
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        frames[i].mesh.Build(skeleton);
        frames[i].time = t;
        frames[i].notes = notes;
        // Emptied after each frame so that an event is listed once, under the first frame at or
        // after its time.
        notes.clear();
    }
    return frames;
}

// Draws with (x, y) as the top left corner, y running downwards. The colour is already in the
// rendered image, so the vertices are white and leave it unchanged.
void DrawText(RenderDevice& device, const std::string& text, float x, float y, int size, Color color) {
    const TextImage img = TextRenderer::Render(text, size, color);
    if (img.texture == 0) return;
    const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
    const Vertex v[4] = {{{x, y}, Color::White(), {0, 0}},
                         {{x + w, y}, Color::White(), {1, 0}},
                         {{x + w, y + h}, Color::White(), {1, 1}},
                         {{x, y + h}, Color::White(), {0, 1}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    device.DrawGeometry(img.texture, v, 4, idx, 6);
}

void FillRect(RenderDevice& device, float x, float y, float w, float h, Color c) {
    const Vertex v[4] = {{{x, y}, c, {}}, {{x + w, y}, c, {}}, {{x + w, y + h}, c, {}}, {{x, y + h}, c, {}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    // Texture 0 stands for no picture, so the rectangle shows just its vertex colour.
    device.DrawGeometry(0, v, 4, idx, 6);
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) {
        Usage();
        return 2;
    }
    auto data = SkeletonData::Load(opt.file);
    if (!data) return 1;  // the loader has logged the file and the fault
    std::vector<const Animation*> anims;
    if (opt.animation == "all") {
        // These pointers lead into `data`, which main holds until the end. The names and durations
        // printed beside the rows are read through them.
        for (const auto& [name, anim] : data->animations)
            anims.push_back(&anim);
    } else if (const Animation* a = data->FindAnimation(opt.animation)) {
        anims.push_back(a);
    }
    // Also reached by "all" on a skeleton without animations, in which case the list of names is
    // empty.
    if (anims.empty()) {
        std::fprintf(stderr, "preview: no animation %s in %s; it has:", opt.animation.c_str(),
                     opt.file.c_str());
        for (const auto& [name, anim] : data->animations)
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 1;
    }
    const Skin skin = BuildSkin(*data, opt.skin);

    // The sprites need a device before the meshes get texture coordinates: make a small one first.
    auto probe = CreateOffscreenDevice(16, 16);
    if (!probe) return 1;
    SpriteLibrary::Prepare(*probe);
    std::vector<std::vector<Frame>> rows;
    // This first pass only serves to measure the poses; its meshes are thrown away once the
    // picture's size is known.
    for (const Animation* a : anims)
        rows.push_back(Sample(data, skin, *a, opt.frames));

    // One cell size fits every pose of every row.
    float minX = -0.5f, maxX = 0.5f, minY = 0, maxY = 1;
    // The bounds start as a box one unit wide and high standing on the root, and only grow. The
    // root and the ground line thus stay inside every cell, and a pose without vertices still gets
    // a cell of usable size.
    for (const auto& row : rows)
        for (const Frame& f : row)
            for (const Vertex& v : f.mesh.vertices()) {
                minX = std::min(minX, v.position.x);
                maxX = std::max(maxX, v.position.x);
                minY = std::min(minY, v.position.y);
                maxY = std::max(maxY, v.position.y);
            }
    const float margin = 12, labelH = 34, nameW = 110;
    // With the starting bounds and a zoom of 64, a cell is 64 + 24 = 88 pixels wide and 64 + 24 +
    // 34 = 122 high. Eight frames then make a picture 110 + 704 = 814 pixels wide.
    const float cellW = std::ceil((maxX - minX) * opt.zoom + 2 * margin);
    const float cellH = std::ceil((maxY - minY) * opt.zoom + 2 * margin + labelH);
    const int width = static_cast<int>(nameW + cellW * static_cast<float>(opt.frames));
    const int height = static_cast<int>(cellH * static_cast<float>(rows.size()));
    probe.reset();

    auto device = CreateOffscreenDevice(width, height);
    if (!device) return 1;
    RenderDevice::SetCurrent(device.get());
    SpriteLibrary::Prepare(*device);
    // Texture ids may differ on the new device: pose again.
    rows.clear();
    // The same inputs give the same poses, so the cell size measured in the first pass still fits.
    for (const Animation* a : anims)
        rows.push_back(Sample(data, skin, *a, opt.frames));

    device->Clear(Color::FromRGBA8(0x33, 0x3c, 0x57));
    for (size_t r = 0; r < rows.size(); ++r) {
        const float top = cellH * static_cast<float>(r);
        DrawText(*device, anims[r]->name, 8, top + 8, 16, Color::White());
        // to_string writes six decimals, so four characters turn 1.500000 into "1.50" and
        // 12.500000 into "12.5".
        DrawText(*device, std::to_string(anims[r]->duration).substr(0, 4) + " s", 8, top + 30, 12,
                 Color::FromRGBA8(0xc7, 0xd6, 0xe0));
        for (size_t i = 0; i < rows[r].size(); ++i) {
            const Frame& f = rows[r][i];
            const float left = nameW + cellW * static_cast<float>(i);
            FillRect(*device, left + 2, top + 2, cellW - 4, cellH - 4, Color::FromRGBA8(0x56, 0x6c, 0x86));
            // Where the root sits, and the ground line through it.
            const float ox = left + margin - minX * opt.zoom, oy = top + margin + maxY * opt.zoom;
            // `oy` is the root's height in the picture. With a top bound of 1 and a zoom of 64 it
            // lies 12 + 64 = 76 pixels below the cell's top, leaving just the margin above the
            // highest vertex.
            FillRect(*device, left + 2, oy, cellW - 4, 1, Color::FromRGBA8(0x94, 0xb0, 0xc2));
            FillRect(*device, ox - 0.5f, oy - 4, 1, 8, Color::FromRGBA8(0x94, 0xb0, 0xc2));
            // A copy is scaled and turned over, because skeleton heights grow upwards and picture
            // rows grow downwards: a vertex at height 1 lands 64 pixels above the root.
            std::vector<Vertex> verts = f.mesh.vertices();
            for (Vertex& v : verts)
                v.position = {ox + v.position.x * opt.zoom, oy - v.position.y * opt.zoom};
            // Each run is a row of quads with one texture. The vertex pointer is moved to the
            // run's first quad, four vertices per quad, so the indices can start from zero for
            // every run. Runs are drawn in their given order, later ones over earlier ones.
            for (const SkeletonMesh::Run& run : f.mesh.runs())
                device->DrawGeometry(run.texture, &verts[static_cast<size_t>(run.firstQuad) * 4],
                                     run.quadCount * 4, SkeletonMesh::QuadIndices(run.quadCount),
                                     run.quadCount * 6);
            char time[32];
            std::snprintf(time, sizeof time, "%.2f s", static_cast<double>(f.time));
            // The time starts the label strip of 34 pixels at the cell's foot, and the notes go 15
            // pixels below it.
            DrawText(*device, time, left + 8, top + cellH - labelH, 12, Color::White());
            if (!f.notes.empty())
                DrawText(*device, f.notes, left + 8, top + cellH - labelH + 15, 12,
                         Color::FromRGBA8(0xff, 0xcd, 0x75));
        }
    }
    device->Present();
    const bool ok = device->SavePng(opt.out);
    // Cleared before `device` is destroyed on return, so the current device never points to a dead
    // object. It comes ahead of the test of `ok` to cover the failing exit too.
    RenderDevice::SetCurrent(nullptr);
    if (!ok) return 1;
    std::printf("%s: %zu animation(s), %d frames each, %dx%d px\n", opt.out.c_str(), rows.size(), opt.frames,
                width, height);
    return 0;
}
