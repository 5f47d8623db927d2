// Posing and drawing 100 skeletons of 20 bones (one sprite slot per bone), as a crowded level
// would: the state's step, the pose, the world transforms, and the triangles sent to a device.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/null_render_device.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_library.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_json.h"
#include "platform/skeleton/skeleton_mesh.h"

namespace {

// Also the item count of one iteration in the benchmarks below, so their rates are skeletons per
// second.
constexpr int kSkeletons = 100;
constexpr int kBones = 20;

// A root with four limbs of five bones (the last limb one shorter), every bone keyed in a 1 s
// looping "wave" with eased rotation and a translate, and an event.
std::shared_ptr<const engine::SkeletonData> MakeData() {
    // The document is assembled from four comma-separated lists; b0 is written here because it
    // alone has no parent.
    std::string bones = R"({"name": "b0"})", slots, skin, keys;
    for (int i = 1; i < kBones; ++i) {
        // Bones 1, 6, 11 and 16 hang from the root and the others from the bone before them,
        // giving chains 1-5, 6-10, 11-15 and 16-19. A parent always comes earlier in the list than
        // its child.
        const int parent = (i - 1) % 5 == 0 ? 0 : i - 1;
        bones += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string(parent) +
                 R"(", "x": 0.3, "rotation": )" + std::to_string(i * 17) + "}";
    }
    // Slot, skin entry and keys must agree on the names: slot s7 sits on bone b7 and finds its
    // sprite under s7 in the default skin.
    for (int i = 0; i < kBones; ++i) {
        const std::string n = std::to_string(i);
        slots += std::string(i ? ", " : "") + R"({"name": "s)" + n + R"(", "bone": "b)" + n +
                 R"(", "attachment": "a"})";
        skin += std::string(i ? ", " : "") + R"("s)" + n +
                R"(": {"a": {"sprite": "builtin/white", "width": 0.3, "height": 0.1}})";
        // The rotation goes from 0 to 20 and back to 0, so it joins up when the animation loops;
        // the translation ends at 0.1 and starts again from 0.
        keys += std::string(i ? ", " : "") + R"("b)" + n +
                R"(": {"rotate": [{"time": 0, "angle": 0, "curve": "InOutSine"}, {"time": 0.5, "angle": 20,
                 "curve": "InOutSine"}, {"time": 1, "angle": 0}], "translate": [{"time": 0, "x": 0, "y": 0},
                 {"time": 1, "x": 0.1, "y": 0}]})";
    }
    const std::string json = R"({"bones": [)" + bones + R"(], "slots": [)" + slots +
                             R"(], "skins": {"default": {)" + skin +
                             R"(}}, "animations": {"wave": {"duration": 1,
                             "bones": {)" +
                             keys + R"(}, "events": [{"time": 0.5, "name": "step"}]}}})";
    // A failed parse prints its reason to stderr and the function returns null.
    std::string error;
    auto data = engine::SkeletonJson::Parse(json, "bench.json", error);
    if (!data) std::fprintf(stderr, "%s\n", error.c_str());
    return data;
}

// State step, pose and world transforms only.
void BM_Pose100Skeletons(benchmark::State& st) {
    auto data = MakeData();
    std::vector<std::unique_ptr<engine::Skeleton>> skeletons;
    std::vector<std::unique_ptr<engine::AnimationState>> states;
    for (int i = 0; i < kSkeletons; ++i) {
        skeletons.push_back(std::make_unique<engine::Skeleton>(data));
        states.push_back(std::make_unique<engine::AnimationState>(data));
        // Speeds rise from 1.0 for the first skeleton to 1.99 for the last, so the skeletons drift
        // apart and are posed at different points of the wave.
        states.back()->SetAnimation(0, "wave", true)->timeScale = 1 + 0.01f * static_cast<float>(i);
    }
    for (auto _ : st) {
        // The order matters: Update moves the animation's time on, Apply writes the pose for that
        // time into the skeleton, and UpdateWorldTransform works out the world values from that
        // pose.
        for (int i = 0; i < kSkeletons; ++i) {
            states[i]->Update(1 / 60.0f);
            states[i]->Apply(*skeletons[i]);
            skeletons[i]->UpdateWorldTransform();
        }
        benchmark::DoNotOptimize(skeletons.back()->bones().back().worldX);
    }
    st.SetItemsProcessed(st.iterations() * kSkeletons);
}
BENCHMARK(BM_Pose100Skeletons);

// Turning 100 posed skeletons into triangles.
void BM_Mesh100Skeletons(benchmark::State& st) {
    auto data = MakeData();
    engine::NullRenderDevice device(1920, 1080);
    engine::SpriteLibrary::Prepare(device);
    // One skeleton stands in for all of them: it is never animated here, and the same mesh object
    // is rebuilt from it 100 times per iteration, so its storage can be reused.
    engine::Skeleton skeleton(data);
    engine::SkeletonMesh mesh;
    for (auto _ : st) {
        for (int i = 0; i < kSkeletons; ++i)
            mesh.Build(skeleton);
        benchmark::DoNotOptimize(mesh.vertices().data());
    }
    st.SetItemsProcessed(st.iterations() * kSkeletons);
}
BENCHMARK(BM_Mesh100Skeletons);

// A whole frame: 100 SkeletonAnimation components advanced by the engine, then drawn by the
// renderer into a null device (sorting, meshes, batching).
void BM_FramePoseAndDraw100Skeletons(benchmark::State& st) {
    auto data = MakeData();
    engine::Engine engine;
    engine::NullRenderDevice device(1920, 1080);
    // The renderer's current device is a plain pointer to this local, so it is cleared at the end,
    // before the device goes out of scope.
    engine::RenderDevice::SetCurrent(&device);
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(6);
    for (int i = 0; i < kSkeletons; ++i) {
        engine::GameObject* go = engine::GameObject::Create("skeleton");
        // A grid of 20 columns and 5 rows, with x from -10 to 9 and y from -5 to 3. The division
        // is on integers: skeleton 47 is in column 7, row 2, and lands at (-3, -1).
        go->transform()->SetPosition(
            {static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) * 2 - 5, 0});
        auto* anim = go->AddComponent<engine::SkeletonAnimation>();
        anim->Initialize(data);
        // The skeleton and its state are used only after Initialize has been given the data.
        anim->skeleton().SetSlotsToSetupPose();
        anim->state().SetAnimation(0, "wave", true);
        // Spreads the skeletons over sorting orders 0 to 6, with neighbours on different ones, so
        // the renderer has real sorting to do.
        anim->sortingOrder = i % 7;
    }
    for (auto _ : st) {
        // 16667 microseconds is one frame at 60 frames a second.
        engine.Step(16667);
        engine::Renderer::RenderFrame(device);
    }
    st.SetItemsProcessed(st.iterations() * kSkeletons);
    engine::RenderDevice::SetCurrent(nullptr);
}
BENCHMARK(BM_FramePoseAndDraw100Skeletons);

}  // namespace
