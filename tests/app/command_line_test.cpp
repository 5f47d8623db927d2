// Options whose plain reading would touch what a run must never touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace game {
namespace {

TEST(CommandLineTest, AnEmptyDataFolderIsRefusedRatherThanMeaningThePlayersOwn) {
    std::string error;
    EXPECT_FALSE(CommandLine::Parse({"--headless", "--data-dir", ""}, error));
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
    error.clear();
    const auto cl = CommandLine::Parse({"--data-dir", "saves"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->dataDir, "saves");
}

}  // namespace
}  // namespace game
