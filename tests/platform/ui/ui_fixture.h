#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// A fresh engine with one 1920x1080 canvas (scale 1) and helpers that feed pointers a frame at
// a time.
class UiFixture : public testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        Input::SetScreenSize(1920, 1080);
        engine = std::make_unique<Engine>();
        canvasRect = RectTransform::Create("Canvas");
        canvas = canvasRect->gameObject()->AddComponent<Canvas>();
        scaler = canvasRect->gameObject()->AddComponent<CanvasScaler>();
        Frame();
    }
    void TearDown() override {
        engine.reset();
        Input::Reset();
    }

    void Frame() {
        Input::BeginFrame();
        engine->Step(16667);
    }

    // A rectangle under `parent` with its lower-left corner at `at` (parent's lower-left origin).
    static RectTransform* Box(Transform* parent, Rect at, const char* name = "box") {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({at.width, at.height});
        rt->SetAnchoredPosition({at.x, at.y});
        return rt;
    }

    // A button with an image; counts its clicks into `clicks`.
    Button* MakeButton(Transform* parent, Rect at, int* clicks) {
        RectTransform* rt = Box(parent, at, "button");
        rt->gameObject()->AddComponent<Image>();
        Button* b = rt->gameObject()->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    void Click(Vec2 at, int id = -1) { PressRelease(at, at, id); }
    void PressRelease(Vec2 down, Vec2 up, int id = -1) {
        Input::QueuePointerDown(id, down);
        Frame();
        if (!(up == down)) {
            Input::QueuePointerMove(id, up);
            Frame();
        }
        Input::QueuePointerUp(id, up);
        Frame();
    }

    std::unique_ptr<Engine> engine;
    RectTransform* canvasRect = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

}  // namespace engine
