/*
 * Names six physics layers and sets which pairs of them collide. Fighters and coins only have
 * pairs switched off, while the two attack layers have their whole row of 32 written.
 */
#include "content/layers.h"

#include "platform/physics/layer_mask.h"
#include "platform/physics/physics2d.h"

namespace game::content {

void RegisterLayers() {
    engine::LayerMask::SetLayerName(kLayerGround, "Ground");
    engine::LayerMask::SetLayerName(kLayerPlayer, "Player");
    engine::LayerMask::SetLayerName(kLayerEnemy, "Enemy");
    engine::LayerMask::SetLayerName(kLayerCoin, "Coin");
    engine::LayerMask::SetLayerName(kLayerPlayerAttack, "PlayerAttack");
    engine::LayerMask::SetLayerName(kLayerEnemyAttack, "EnemyAttack");

    engine::Physics2D::IgnoreLayerCollision(kLayerEnemy, kLayerEnemy);
    engine::Physics2D::IgnoreLayerCollision(kLayerEnemy, kLayerPlayer);

    engine::Physics2D::IgnoreLayerCollision(kLayerCoin, kLayerCoin);
    engine::Physics2D::IgnoreLayerCollision(kLayerCoin, kLayerPlayer);
    engine::Physics2D::IgnoreLayerCollision(kLayerCoin, kLayerEnemy);

    // Layer 8 gives true for both attacks, 10 only for the hero's and 9 only for the enemies'. Any
    // other number gives false, 14 and 15 included, so arrows and strikes pass through each other.
    for (int layer = 0; layer < 32; ++layer) {
        engine::Physics2D::SetLayerCollision(kLayerPlayerAttack, layer,
                                             layer == kLayerGround || layer == kLayerEnemy);
        engine::Physics2D::SetLayerCollision(kLayerEnemyAttack, layer,
                                             layer == kLayerGround || layer == kLayerPlayer);
    }
}

}  // namespace game::content
