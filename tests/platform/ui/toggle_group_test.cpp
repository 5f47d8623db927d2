#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "tests/platform/ui/ui_fixture.h"

namespace engine {
namespace {

// Three toggles side by side in one group, each 200 wide from x = 100; every change logged.
class ToggleGroupTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        group = RectTransform::Create("tabs", canvasRect)->gameObject()->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            RectTransform* rt = Box(canvasRect, {100 + 200.0f * i, 100, 180, 150}, "tab");
            rt->gameObject()->AddComponent<Image>();
            Toggle* t = rt->gameObject()->AddComponent<Toggle>();
            t->SetGroup(group);
            t->onValueChanged.AddListener(
                [this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
    }
    static Vec2 At(int i) { return {190 + 200.0f * i, 175}; }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (Toggle* t : toggles)
            s.push_back(t->isOn());
        return s;
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, OneIsOnAtATime) {
    // Toggles start on; joining the group leaves only the first on.
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(group->ActiveToggle(), toggles[0]);
    EXPECT_EQ(group->toggleCount(), 3);

    // A click on another moves the choice; the one left is told first.
    Click(At(2));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));

    // A click on the one that is on keeps it on: the choice never goes empty.
    log.clear();
    Click(At(2));
    toggles[2]->OnSubmit();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(log.empty());

    // Set in code without notice, the group still keeps one on and tells no one.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(log.empty());
}

TEST_F(ToggleGroupTest, SwitchingOffWhenAllowedAndMembersLeaving) {
    group->allowSwitchOff = true;
    Click(At(0));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, std::vector<std::string>{"0-"});

    // A toggle that leaves no longer turns the others off; a dead one drops out.
    toggles[1]->SetIsOn(true);
    toggles[2]->SetGroup(nullptr);
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, true}));
    Destroy(toggles[1]->gameObject());
    Frame();
    EXPECT_EQ(group->toggleCount(), 1);
    EXPECT_EQ(group->ActiveToggle(), nullptr);
    toggles[0]->SetIsOn(true);
    EXPECT_TRUE(toggles[2]->isOn());
}

}  // namespace
}  // namespace engine
