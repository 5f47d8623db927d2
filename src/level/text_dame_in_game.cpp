/*
 * Places a text and runs its movement as one tween, or as two chained ones, the last of which
 * hands the object back to the pool. One handle holds whichever leg is running, so a new Show or a
 * disable stops the movement at any point.
 */
#include "level/text_dame_in_game.h"

#include "framework/pool_extension.h"
#include "platform/core/random.h"
#include "platform/render/text_mesh.h"
#include "platform/tween/tween.h"

namespace game {

void TextDameInGame::Show(const std::string& txt, engine::Vec3 startPostion, TypeTextShow type) {
    // An earlier movement left running would recycle the object while it shows the new text.
    tweenMove.Kill();
    if (text) text->text = txt;
    transform()->SetPosition(startPostion);
    switch (type) {
        case TypeTextShow::UP:
            tweenMove =
                engine::TweenPosition(transform(), startPostion + engine::Vec3{0, ofset.y, 0}, timeMove)
                    .SetEase(engine::Ease::OutCubic)
                    .OnComplete([this] { BackToPool(); });
            break;
        case TypeTextShow::UP_DOWN: {
            const float r = engine::Random::Range(-ofset.x, ofset.x);
            // With the default offsets, a start at (2, 3) and r = 0.4 give a peak at (2.4, 4) and
            // an end at (2.6, 3.5): the drop keeps drifting the same way and covers half the rise.
            const engine::Vec3 peak{startPostion.x + r, startPostion.y + ofset.y, startPostion.z};
            const engine::Vec3 end{startPostion.x + 1.5f * r, startPostion.y + ofset.y / 2, 0};
            tweenMove = engine::TweenPosition(transform(), peak, timeMove)
                            .SetEase(engine::Ease::OutCubic)
                            .OnComplete([this, end] {
                                tweenMove = engine::TweenPosition(transform(), end, timeMove / 2)
                                                .SetEase(engine::Ease::InCubic)
                                                .OnComplete([this] { BackToPool(); });
                            });
            break;
        }
    }
}

void TextDameInGame::BackToPool() {
    PoolExtension::Recycle(gameObject());
}

void TextDameInGame::OnDisable() {
    tweenMove.Kill();
}

}  // namespace game
