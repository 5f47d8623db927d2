/*
 * Drives scene loads by stepping an Engine by hand and checking what each frame has changed. The
 * fixture registers two scenes as builder functions, a test asks for one by name or index, and the
 * returned operation reports progress while the old scene is still active. Scene registration is
 * shared by the whole process, so the fixture clears it on both sides of a test.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/scene.h"
#include "platform/core/weak_ref.h"
#include "tests/platform/core/probe.h"

namespace engine::test {
namespace {

class SceneLoading : public testing::Test {
  protected:
    void SetUp() override {
        ProcessState::ResetAll();
        // Registration order gives the index: A is 0 and B is 1, which the load by index relies
        // on.
        SceneManager::RegisterScene("A", [] { GameObject::Create("a-root"); });
        // The journal is set after AddComponent returns, yet the test expects Awake in it, so
        // Awake has to wait until the builder is done.
        SceneManager::RegisterScene(
            "B", [this] { GameObject::Create("b-root")->AddComponent<Probe>()->journal = &journal; });
    }
    void TearDown() override { ProcessState::ResetAll(); }
    std::vector<std::string> journal;
};

TEST_F(SceneLoading, ReplacesRootsKeepsPersistentAndActivatesOnALaterFrame) {
    Engine e;
    SceneManager::LoadSceneAsync("A");
    e.Step(kFrame);
    e.Step(kFrame);
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "A");
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    // Taken while A is alive, so its destruction can be seen later without touching a dangling
    // pointer.
    WeakRef<GameObject> aRoot(SceneManager::GetActiveScene()->GetRootGameObjects().at(0));

    LogCapture log;
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_TRUE(op);
    e.Step(kFrame);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A")
        << "a load takes more than the frame it was asked in";
    EXPECT_FALSE(op->isDone);
    e.Step(kFrame);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_EQ(log.Count("[Scene] loaded B"), 1);
    EXPECT_FALSE(aRoot);
    ASSERT_EQ(SceneManager::GetActiveScene()->rootCount(), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects()[0]->name(), "b-root");
    EXPECT_EQ(kept->scene(), e.persistentScene());
    // The new scene's objects woke up when it was built and start with the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    e.Step(kFrame);
    EXPECT_EQ(journal.at(2), "p:Start");
}

TEST_F(SceneLoading, HeldActivationWaitsAtNinetyPercent) {
    Engine e;
    auto op = SceneManager::LoadSceneAsync(1);
    op->allowSceneActivation = false;
    // An unheld load is done after two frames; five show that the flag alone holds it back.
    for (int i = 0; i < 5; ++i)
        e.Step(kFrame);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_NE(SceneManager::GetActiveScene()->name(), "B");
    op->allowSceneActivation = true;
    e.Step(kFrame);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
}

TEST_F(SceneLoading, UnknownSceneIsRefused) {
    Engine e;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
}

}  // namespace
}  // namespace engine::test
