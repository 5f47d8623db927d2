/*
 * Gives a test its own data folder and deletes it at the end of the scope. The data folder is
 * process-wide: the TempFolder built last is the current one, and destroying it does not switch
 * back to an earlier one.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/storage/storage.h"

namespace engine {

// A fresh data folder for one test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("blockblade-storage-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        // This call also creates the directory.
        Storage::SetDataFolder(path_.string());
    }
    ~TempFolder() {
        std::error_code ec;
        // Restores access first, since a folder without permissions could not be emptied. The
        // error codes keep the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // Names of the files in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace engine
