/*
 * Sends window notices to a probe component that records each callback, checking that overlapping
 * reasons to pause give one pause and one resume.
 */
#include <gtest/gtest.h>

#include "app/application_notices.h"
#include "platform/core/game_object.h"
#include "platform/storage/prefs.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

class NoticeProbe final : public engine::Component {
  public:
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override {
        seen.push_back(paused ? "pause" : "resume");
        // Written inside the pause callback, so the value reaches disk only if the flush comes
        // after the components have run.
        if (paused) engine::Prefs::SetInt("saved", 1);
    }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST(ApplicationNoticesTest, FocusLossAndMinimisingPauseOnceAndFlushThePreferences) {
    engine::TestWorld world;
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<NoticeProbe>();
    world.Step();

    ApplicationNotices::OnWindowFocus(false);
    ApplicationNotices::OnWindowMinimised(true);
    // Rereads the stored preferences, so the check does not rest on the value in memory.
    engine::Prefs::Reload();
    EXPECT_EQ(engine::Prefs::GetInt("saved"), 1);  // on disk

    ApplicationNotices::OnWindowMinimised(false);
    ApplicationNotices::OnWindowFocus(true);
    ApplicationNotices::OnQuit();
    // Restoring the unfocused window adds nothing; resume waits for focus.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "pause", "focus", "resume", "quit"}));
}

}  // namespace
}  // namespace game
