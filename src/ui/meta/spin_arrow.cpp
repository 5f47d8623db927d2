/*
 * Works out from the wheel's angle which segment is under the pointer, once a frame, and plays the
 * tick when that differs from the frame before.
 */
#include "ui/meta/spin_arrow.h"

#include <cmath>

#include "app/sound_manager.h"
#include "platform/core/transform.h"

namespace game {

int SpinArrow::SegmentUnder(float angleZ, int count, float segmentAngle) {
    if (count <= 0 || segmentAngle <= 0) return 0;
    // Segment i sits at i * segmentAngle + angleZ; the pointer at 0.
    const double steps = std::round(-static_cast<double>(angleZ) / segmentAngle);
    // The remainder keeps the sign of steps, hence the correction below: with 8 segments of 45
    // degrees an angle of 90 gives -2 steps, and -2 + 8 is segment 6.
    const long long n = static_cast<long long>(steps) % count;
    return static_cast<int>(n < 0 ? n + count : n);
}

void SpinArrow::LateUpdate() {
    if (!wheel || lstView.empty()) return;
    const int index =
        SegmentUnder(wheel->localEulerAngles().z, static_cast<int>(lstView.size()), segmentAngle);
    ItemStackView* under = lstView[static_cast<size_t>(index)];
    if (under == viewCol) return;
    viewCol = under;
    if (ticking && audioSound && SoundManager::HasInstance())
        SoundManager::Instance()->PlaySound(audioSound, 1.0f);
}

}  // namespace game
