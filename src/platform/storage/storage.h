#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/safe_file.h"

namespace engine {

// The data folder, and the one way every file of the game is written (atomically).
class Storage {
  public:
    // Uses `dir` as the data folder (--data-dir, or SDL's pref path), creating it when missing.
    static void SetDataFolder(const std::string& dir);
    // The data folder; until SetDataFolder, DefaultDataFolder() (created at first use). Choosing
    // a folder also removes the temporary files that interrupted writes left in it.
    static const std::string& DataFolder();
    // $XDG_DATA_HOME/Blockblade/Blockblade when that variable is an absolute path, else
    // $HOME/.local/share/Blockblade/Blockblade; empty when neither is usable.
    static std::string DefaultDataFolder();
    // DataFolder()/fileName.
    static std::string PathInData(std::string_view fileName);
    // Writes `bytes` to a temporary file in the same folder, flushes it to disk, renames it over
    // `path` and flushes the folder. On failure logs an error naming the path and the OS error,
    // removes the temporary file, leaves the old file as it was and returns false.
    static bool AtomicWrite(const std::string& path, std::string_view bytes);
    // The whole file; nullopt when missing or unreadable (the latter also logs an error). Only a
    // regular file of at most `maxBytes` is read (SafeFile).
    static std::optional<std::string> ReadFile(const std::string& path,
                                               size_t maxBytes = SafeFile::kRecordLimit);
    // Why the last AtomicWrite failed; empty after one that succeeded.
    static const std::string& LastWriteError();
    // True when something exists at `path`.
    static bool Exists(const std::string& path);
    // Test hook: the next AtomicWrite fails after writing `bytesBeforeFailure` bytes of its
    // temporary file, as a crash or a full disk would.
    static void FailNextWriteForTest(size_t bytesBeforeFailure);
};

}  // namespace engine
