#include "enemies/golem_stone.h"

#include "framework/pool_extension.h"
#include "level/object_make_dame.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

namespace game {

void GolemStone::OnEnable() {
    if (!stone) return;
    stone->transform()->SetLocalPosition({0, -hight, 0});
    stone->gameObject()->SetActive(false);
}

void GolemStone::Active(int32_t dame) {
    if (!stone) return;
    // The stone hits as hard as the golem that raised it, so it keeps pace with the level.
    stone->SetDame(dame);
    stone->gameObject()->SetActive(true);
    tween.Kill();
    engine::Transform* rising = stone->transform();
    const float from = rising->localPosition().y;
    tween = engine::Tween::Float(from, 0, kRiseSeconds,
                                 [rising](float y) {
                                     const engine::Vec3 p = rising->localPosition();
                                     rising->SetLocalPosition({p.x, y, p.z});
                                 })
                .SetEase(engine::Ease::OutExpo)
                .SetTarget(this)
                .OnComplete([this] {
                    // A marker the pool did not hand out stays: the golem hides it when its strike ends.
                    PoolExtension::Recycle(this);
                });
}

void GolemStone::OnDisable() {
    tween.Kill();
}

}  // namespace game
