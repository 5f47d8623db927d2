/*
 * Polls the banner's height in a coroutine that runs while the component is enabled, and lays the
 * interface out again only when the height differs from the one last applied. The scaler and its
 * original resolution are found once in Awake, and later changes are computed from that baseline.
 */
#include "services/fix_ui_banner.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "services/ads_manager.h"

namespace game {

namespace {
bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}
}  // namespace

void FixUIBanner::Awake() {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    // Searches from this object upwards and stops at the nearest scaler.
    for (engine::Transform* t = transform(); t && !canvasScaler; t = t->parent())
        canvasScaler = t->gameObject()->GetComponent<engine::CanvasScaler>();
    if (canvasScaler) defaultReferenceResolution = canvasScaler->referenceResolution;
}

void FixUIBanner::OnEnable() {
    // Stopping the previous loop first keeps repeated enabling from leaving two running.
    StopCoroutine(loop);
    loop = StartCoroutine(FixLoop());
}

void FixUIBanner::OnDisable() {
    StopCoroutine(loop);
}

engine::Coroutine FixUIBanner::FixLoop() {
    engine::WaitForSeconds wait(interval);
    for (;;) {
        Fix();
        co_await wait;
    }
}

void FixUIBanner::Fix() {
    if (!rectTransform) return;
    const float bottom = AdsManager::HasInstance() ? AdsManager::Instance()->GetBannerHeight() : 0;
    const float top = 0;
    if (Near(bannerHeightOnTop, 0) && Near(bannerHeightOnBottom, bottom)) return;
    bannerHeightOnTop = top;
    bannerHeightOnBottom = bottom;
    const float screenHeight = engine::Canvas::ScreenSize().y;
    if (screenHeight <= 0) return;
    // A 100-pixel banner on a 1000-pixel screen puts the lower anchor at 0.1, and a reference
    // height of 1080 becomes 1180.
    rectTransform->SetAnchors({0, bottom / screenHeight}, {1, 1 - top / screenHeight});
    rectTransform->SetSizeDelta({0, 0});
    if (canvasScaler)
        canvasScaler->referenceResolution = {defaultReferenceResolution.x,
                                             defaultReferenceResolution.y + bottom + top};
}

}  // namespace game
