#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/render_device.h"
#include "platform/ui/ui_mesh.h"

namespace engine {

class Canvas;
class RectTransform;
class UiDrawList;

// Base of everything an interface canvas draws. Needs a RectTransform (added on wake-up when
// missing). The drawn colour is color x tint (the widget transitions' colour) x crossFadeAlpha,
// with the alpha of the canvas groups above.
class Graphic : public Component {
  public:
    Graphic();

    Color color = Color::White();
    // Takes pointer raycasts: a hit here stops the pointer from reaching what lies below.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object, or null.
    Canvas* canvas() const;

    // Colour the widget transitions (pressed, disabled) multiply in.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    // Extra alpha factor (a toggle's checkmark fades with it).
    float crossFadeAlpha() const { return crossFadeAlpha_; }
    void SetCrossFadeAlpha(float a) { crossFadeAlpha_ = a; }
    // The colour the vertices get, before the canvas groups' alpha.
    Color DrawColor() const;

    // Fills `mesh` with this graphic's triangles in local units; `canvas` gives the unit scale.
    virtual void PopulateMesh(UiMesh& mesh, const Canvas& canvas) const = 0;
    // The texture the mesh samples (0: plain colour).
    virtual TextureId MainTexture() const { return 0; }
    // Draws into the canvas's list with the groups' alpha; the default draws PopulateMesh.
    virtual void Draw(UiDrawList& list, const Canvas& canvas, float groupAlpha);
    // True when a pointer at this screen point hits the graphic (its rectangle by default).
    virtual bool Raycast(Vec2 screen) const;

    void Awake() override;

  protected:
    // Moves local mesh vertices to the screen and hands them to the list.
    void Submit(UiDrawList& list, UiMesh& mesh, TextureId texture, float groupAlpha) const;

  private:
    Color tint_ = Color::White();
    float crossFadeAlpha_ = 1;
};

}  // namespace engine
