// levelcheck MAP.tmj|FOLDER...: proves each level map finishable; one line per map, the reasons
// of each failure on it. Exit status 0 when every map passes, 1 when one fails, 2 on bad usage.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/content.h"
#include "level_check.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: levelcheck MAP.tmj|FOLDER...\n");
        return 2;
    }
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        std::error_code ec;
        if (std::filesystem::is_directory(arg, ec)) {
            std::vector<std::string> found;
            for (const auto& entry : std::filesystem::directory_iterator(arg, ec))
                if (entry.path().extension() == ".tmj") found.push_back(entry.path().string());
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else {
            files.push_back(arg.string());
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "levelcheck: no map to check\n");
        return 2;
    }
    // The map types come with the game's content.
    game::content::RegisterContent();
    int failed = 0;
    for (const std::string& file : files) {
        const game::LevelCheck::Report report = game::LevelCheck::CheckFile(file);
        std::printf("%s\n", game::LevelCheck::Line(report).c_str());
        if (!report.Passed()) ++failed;
    }
    std::printf("%zu maps, %d failed\n", files.size(), failed);
    return failed ? 1 : 0;
}
