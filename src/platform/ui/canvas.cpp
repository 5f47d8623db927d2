/*
 * Lays out, draws and hit-tests an interface tree. A root canvas registers with the event system
 * for input and with the renderer as an overlay; a nested one does neither and is reached through
 * the root's walk. Draw refreshes the layout, then goes down the tree parent first, while Raycast
 * takes the reverse order so that the graphic drawn last is hit first. Update hands the frame to
 * the event system.
 */
#include "platform/ui/canvas.h"

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_draw_list.h"

namespace engine {
namespace {

// The enabled group on the object, if any (one per object is the rule).
const CanvasGroup* GroupOn(const GameObject* o) {
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
        if (g->enabled()) return g;
    return nullptr;
}

bool HasMask(const GameObject* o) {
    for (RectMask2D* m : o->GetComponents<RectMask2D>())
        if (m->enabled()) return true;
    return false;
}

}  // namespace

Vec2 Canvas::ScreenSize() {
    return {static_cast<float>(Input::ScreenWidth()), static_cast<float>(Input::ScreenHeight())};
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// The search starts at the parent, so the canvas does not count as its own ancestor.
bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject()->parent();
    return p == nullptr || p->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    // The renderer takes the order in AddOverlay and the event system sorts in Register, so a live
    // canvas must register again for a new order to count.
    if (registered_) {
        Unregister();
        Register();
    }
}

void Canvas::Awake() {
    RectTransform::Require(gameObject());
}

void Canvas::OnEnable() {
    if (!isRootCanvas()) return;
    Register();
    UpdateCanvasLayout();
}

void Canvas::OnDisable() {
    Unregister();
}

void Canvas::Register() {
    if (registered_) return;
    registered_ = true;
    EventSystem::Current().Register(this);
    // The callback captures this, so the overlay has to be removed before the canvas goes away;
    // OnDisable does that through Unregister.
    overlay_ = Renderer::AddOverlay(sortingOrder_, [this](RenderDevice& device) { Draw(device); });
}

void Canvas::Unregister() {
    if (!registered_) return;
    registered_ = false;
    // Looks the service up and accepts null, so unregistering does not depend on an event system
    // being there.
    if (auto* es = Engine::Current().FindService<EventSystem>()) es->Unregister(this);
    Renderer::RemoveOverlay(overlay_);
    overlay_ = 0;
}

void Canvas::Update() {
    // Several root canvases may call this in one frame; ProcessFrame does its work for the first
    // call and returns at once for the rest.
    if (registered_) EventSystem::Current().ProcessFrame();
}

void Canvas::UpdateCanvasLayout() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    const Vec2 screen = ScreenSize();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
    if (scaleFactor_ <= 0) scaleFactor_ = 1;
    // The size is in canvas units: a 1920 x 1080 screen at factor 1.5 gives a root of 1280 x 720.
    const Vec2 size = screen / scaleFactor_;
    if (!(rt->pivot() == Vec2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
    if (!(rt->anchorMin() == rt->anchorMax())) rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    const Vec3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vec3{1, 1, 1};
    // Divides the parent's scale out so that the factor is not applied on top of it: factor 2
    // under a parent scaled by 4 needs a local scale of 0.5.
    const Vec3 scale{scaleFactor_ / parentScale.x, scaleFactor_ / parentScale.y, 1};
    if (!(rt->localScale() == scale)) rt->SetLocalScale(scale);
    const Vec3 centre{screen.x / 2, screen.y / 2, 0};
    if (!(rt->sizeDelta() == size)) rt->SetSizeDelta(size);
    if ((rt->position() - centre).Length() > 1e-3f) rt->SetPosition(centre);
}

void Canvas::Draw(RenderDevice& device) {
    UpdateCanvasLayout();
    UiDrawList list(device, ScreenSize());
    DrawObject(gameObject(), list, 1.0f);
}

void Canvas::DrawObject(GameObject* o, UiDrawList& list, float alpha) {
    if (!o->activeInHierarchy()) return;
    // The alpha passed down is the product of the groups so far: 0.5 inside 0.5 gives 0.25. A
    // group that ignores its parents starts over with its own alpha.
    if (const CanvasGroup* g = GroupOn(o)) alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    if (alpha <= 0) return;
    for (const auto& c : o->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->isActiveAndEnabled()) g->Draw(list, *this, alpha);
    }
    if (o->children().empty()) return;
    const bool mask = HasMask(o);
    if (mask) {
        const auto* rt = dynamic_cast<const RectTransform*>(o->transform());
        // The clip goes on after the object's own graphics are drawn, so a mask cuts its children
        // and not itself. Without a RectTransform an empty rectangle is pushed, which keeps the
        // PopClip below paired.
        list.PushClip(rt ? rt->GetWorldRect() : Rect{});
    }
    for (size_t i = 0; i < o->children().size(); ++i)
        DrawObject(o->children()[i].get(), list, alpha);
    if (mask) list.PopClip();
}

Graphic* Canvas::Raycast(Vec2 screen) const {
    if (!isActiveAndEnabled()) return nullptr;
    return RaycastObject(gameObject(), screen);
}

Graphic* Canvas::RaycastObject(GameObject* o, Vec2 screen) const {
    if (!o->activeInHierarchy()) return nullptr;
    if (const CanvasGroup* g = GroupOn(o); g && !g->blocksRaycasts) return nullptr;
    // Topmost first: children draw after their parent, later siblings after earlier ones.
    const bool masked = HasMask(o);
    const auto* rt = dynamic_cast<const RectTransform*>(o->transform());
    // A point outside the mask skips the children, matching the clip in DrawObject; the object's
    // own graphics are still tested below.
    if (!masked || (rt && rt->ContainsScreenPoint(screen))) {
        const auto& kids = o->children();
        for (size_t i = kids.size(); i-- > 0;)
            if (Graphic* hit = RaycastObject(kids[i].get(), screen)) return hit;
    }
    const auto& comps = o->components();
    // Components are tested last to first, since DrawObject draws them first to last.
    for (size_t i = comps.size(); i-- > 0;) {
        auto* g = dynamic_cast<Graphic*>(comps[i].get());
        if (g && g->raycastTarget && g->isActiveAndEnabled() && g->Raycast(screen)) return g;
    }
    return nullptr;
}

}  // namespace engine
