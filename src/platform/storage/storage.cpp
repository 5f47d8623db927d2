#include "platform/storage/storage.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/storage/safe_file.h"

namespace engine {
namespace {

struct StorageState {
    std::string dataFolder;  // empty until chosen
    std::optional<size_t> failAfter;
    unsigned tempCounter = 0;
    std::string lastWriteError;
};

StorageState& State() {
    static StorageState state;
    return state;
}

std::string ErrorText(int err) {
    return std::error_code(err, std::generic_category()).message();
}

void LogFailure(const char* what, const std::string& path, const std::string& error) {
    Log::Error(std::string("[Storage] ") + what + "\n <path>: " + path + "\n <error>: " + error);
}

// The process id in a temporary name "<file>.tmp-<pid>-<n>", or 0 when the name is not one.
pid_t TempOwner(const std::string& name) {
    const size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0) return 0;
    const std::string rest = name.substr(mark + 5);
    const size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) return 0;
    long long pid = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (i == dash) continue;
        if (c < '0' || c > '9') return 0;
        if (i < dash) {
            pid = pid * 10 + (c - '0');
            if (pid > 0x7fffffff) return 0;
        }
    }
    return static_cast<pid_t>(pid);
}

// Removes the temporary files that a run killed inside AtomicWrite left behind. A file whose
// writer still runs (another instance sharing the folder) is left alone.
void RemoveStaleTemps(const std::string& dir) {
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        std::error_code typeEc;
        if (!entry.is_regular_file(typeEc)) continue;
        const pid_t owner = TempOwner(entry.path().filename().string());
        if (owner <= 0) continue;
        if (owner != ::getpid() && (::kill(owner, 0) == 0 || errno == EPERM)) continue;
        std::error_code removeEc;
        if (std::filesystem::remove(entry.path(), removeEc)) ++removed;
    }
    if (removed > 0)
        Log::Info("[Storage] Removed " + std::to_string(removed) +
                  " temporary file(s) left by an interrupted write\n <path>: " + dir);
}

void CreateFolder(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        LogFailure("Could not create the data folder", dir, ec.message());
        return;
    }
    RemoveStaleTemps(dir);
}

// Writes all of `bytes`, retrying short writes and interruptions; false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

std::string Storage::DefaultDataFolder() {
    // SDL's pref path rule for ("Blockblade", "Blockblade"), except that an empty or relative
    // XDG_DATA_HOME is ignored as the XDG rules say (SDL would make it "/Blockblade/...").
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return (std::filesystem::path(xdg) / "Blockblade" / "Blockblade").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return (std::filesystem::path(home) / ".local" / "share" / "Blockblade" / "Blockblade").string();
    return {};
}

void Storage::SetDataFolder(const std::string& dir) {
    State().dataFolder = dir;
    CreateFolder(dir);
}

const std::string& Storage::DataFolder() {
    auto& state = State();
    if (state.dataFolder.empty()) {
        state.dataFolder = DefaultDataFolder();
        // No home at all: the working folder, never the root of the file system.
        if (state.dataFolder.empty()) state.dataFolder = "blockblade-data";
        CreateFolder(state.dataFolder);
    }
    return state.dataFolder;
}

std::string Storage::PathInData(std::string_view fileName) {
    return (std::filesystem::path(DataFolder()) / std::filesystem::path(fileName)).string();
}

bool Storage::AtomicWrite(const std::string& path, std::string_view bytes) {
    auto& state = State();
    const std::optional<size_t> failAfter = state.failAfter;
    state.failAfter.reset();

    // A fresh name beside the target: same folder, so the rename stays on one file system.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(state.tempCounter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        state.lastWriteError = ErrorText(errno);
        LogFailure("Could not write the file", path, state.lastWriteError);
        return false;
    }

    auto fail = [&](const std::string& error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        LogFailure("Could not write the file", path, error);
        state.lastWriteError = error;
        return false;
    };

    if (failAfter) {
        WriteAll(fd, bytes.substr(0, std::min(*failAfter, bytes.size())));
        return fail("simulated write failure");
    }
    if (!WriteAll(fd, bytes)) return fail(ErrorText(errno));
    if (::fsync(fd) != 0) return fail(ErrorText(errno));
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(ErrorText(errno));
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(ErrorText(errno));

    // The new name must reach the disk too. Past the rename the new bytes are in place, so a
    // failure here is only a warning; some file systems cannot sync a folder at all (EINVAL).
    const std::string folder = FolderOf(path);
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        if (::fsync(dirFd) != 0 && errno != EINVAL && errno != ENOTSUP)
            Log::Warning("[Storage] Could not flush the folder\n <path>: " + folder +
                         "\n <error>: " + ErrorText(errno));
        ::close(dirFd);
    }
    state.lastWriteError.clear();
    return true;
}

std::optional<std::string> Storage::ReadFile(const std::string& path, size_t maxBytes) {
    std::string error;
    auto bytes = SafeFile::Read(path, maxBytes, error);
    if (!bytes && !error.empty()) LogFailure("Could not read the file", path, error);
    return bytes;
}

const std::string& Storage::LastWriteError() {
    return State().lastWriteError;
}

bool Storage::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void Storage::FailNextWriteForTest(size_t bytesBeforeFailure) {
    State().failAfter = bytesBeforeFailure;
}

}  // namespace engine
