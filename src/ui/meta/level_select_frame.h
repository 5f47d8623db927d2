#pragma once

#include <vector>

#include "app/frame_base.h"

namespace engine {
class Button;
class Pager;
class Text;
}  // namespace engine

namespace game {

class LevelSelectView;

// The level list, a page of buttons at a time, opening on the page of the next level. The pages
// are a Pager's over every level, stepped by the two arrows, which go dim at either end.
class LevelSelectFrame final : public FrameBase {
  public:
    static constexpr const char* DETAIL_FORMAT = "LEVEL {0}/{1}";

    // The buttons of one page (authored).
    std::vector<LevelSelectView*> levelView;
    engine::Button* btn_Right = nullptr;
    engine::Button* btn_Left = nullptr;
    engine::Text* txt_Detail = nullptr;
    // The paging (authored, or made on wake-up).
    engine::Pager* pager = nullptr;
    // Buttons per page: the authored list's size once the frame is created.
    int amountLevelView = 10;

    int LevelStart() const { return levelStart; }
    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void NextPage();
    void PreviousPage();
    void RenderPage();

    void Awake() override;

  private:
    int levelStart = 0;
};

}  // namespace game
