/*
 * Turns a graphic's local mesh into coloured triangles on its canvas's draw list. Draw builds a
 * fresh mesh through the subclass's PopulateMesh, and Submit then moves it to the screen, applies
 * the group alpha and appends it.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_draw_list.h"

namespace engine {

Graphic::Graphic() {
    receivesUpdates_ = false;
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

Color Graphic::DrawColor() const {
    Color c = color * tint_;
    c.a *= crossFadeAlpha_;
    return c;
}

void Graphic::Awake() {
    RectTransform::Require(gameObject());
}

void Graphic::Draw(UiDrawList& list, const Canvas& canvas, float groupAlpha) {
    UiMesh mesh;
    PopulateMesh(mesh, canvas);
    Submit(list, mesh, MainTexture(), groupAlpha);
}

// Works on the caller's mesh in place, so a mesh can be submitted only once: a second pass would
// transform the positions and fade the alpha again. An empty mesh adds nothing to the list.
void Graphic::Submit(UiDrawList& list, UiMesh& mesh, TextureId texture, float groupAlpha) const {
    if (mesh.indices.empty()) return;
    const Mat4 m = transform()->localToWorldMatrix();
    for (Vertex& v : mesh.vertices) {
        v.position = m.MultiplyPoint({v.position.x, v.position.y, 0}).xy();
        v.color.a *= groupAlpha;
    }
    list.Add(texture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
             static_cast<int>(mesh.indices.size()));
}

bool Graphic::Raycast(Vec2 screen) const {
    const RectTransform* rt = rectTransform();
    return rt != nullptr && rt->ContainsScreenPoint(screen);
}

}  // namespace engine
