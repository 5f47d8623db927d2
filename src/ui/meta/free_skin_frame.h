#pragma once

#include "app/frame_base.h"
#include "platform/core/coroutine.h"

namespace engine {
class Button;
}

namespace game {

class SkinItemData;
class SpineBaseUI;

// After a win: one skin the player lacks, free for a rewarded advert. The decline button shows
// only after a delay; with nothing left to offer the frame closes at once.
class FreeSkinFrame final : public FrameBase {
  public:
    engine::Button* btnAds = nullptr;
    engine::Button* btnNo = nullptr;
    SpineBaseUI* graphic = nullptr;
    // Seconds of real time before the decline button shows (authored).
    float timeShowNo = 3;

    const SkinItemData* SkinData() const { return skinData; }
    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void AdsButton();
    void BtnClose();

    void Awake() override;
    void OnDisable() override;

  private:
    engine::Coroutine ShowNoLater(float seconds);

    const SkinItemData* skinData = nullptr;
    engine::CoroutineHandle delayNo;
};

}  // namespace game
