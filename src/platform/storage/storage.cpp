#include "platform/storage/storage.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace engine {
namespace {

struct StorageState {
    std::string dataFolder;  // empty until chosen
    std::optional<size_t> failAfter;
    unsigned tempCounter = 0;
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

void CreateFolder(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) LogFailure("Could not create the data folder", dir, ec.message());
}

std::string DefaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // XDG says a relative value is invalid and must be ignored.
    if (xdg != nullptr && xdg[0] == '/') return (std::filesystem::path(xdg) / "blockblade").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return (std::filesystem::path(home) / ".local" / "share" / "blockblade").string();
    return "blockblade-data";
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

void Storage::SetDataFolder(const std::string& dir) {
    State().dataFolder = dir;
    CreateFolder(dir);
}

const std::string& Storage::DataFolder() {
    auto& state = State();
    if (state.dataFolder.empty()) {
        state.dataFolder = DefaultFolder();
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
        LogFailure("Could not write the file", path, ErrorText(errno));
        return false;
    }

    auto fail = [&](const std::string& error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        LogFailure("Could not write the file", path, error);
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
    return true;
}

std::optional<std::string> Storage::ReadFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) LogFailure("Could not read the file", path, ErrorText(errno));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            LogFailure("Could not read the file", path, ErrorText(err));
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool Storage::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void Storage::FailNextWriteForTest(size_t bytesBeforeFailure) {
    State().failAfter = bytesBeforeFailure;
}

}  // namespace engine
