#include "platform/audio/clip_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/storage/safe_file.h"

namespace engine {

namespace {

constexpr char kMagic[8] = {'B', 'B', 'C', 'L', 'I', 'P', '0', '1'};
// Magic, key (8), channels (4), frames (4).
constexpr size_t kHeaderBytes = 24;
constexpr size_t kChecksumBytes = 8;
// Far beyond the longest clip a recipe may ask for (120 s of stereo).
constexpr size_t kMaxFrames = size_t{1} << 24;

std::atomic<uint64_t> tempCounter{0};

uint64_t Fnv1a(std::string_view bytes, uint64_t hash = 14695981039346656037ull) {
    for (const char c : bytes) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

void PutLe(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint64_t GetLe(std::string_view in, size_t at, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<uint64_t>(static_cast<uint8_t>(in[at + static_cast<size_t>(i)])) << (8 * i);
    return value;
}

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

}  // namespace

ClipCache::ClipCache(std::string folder) : folder_(std::move(folder)) {}

uint64_t ClipCache::Key(std::string_view recipeText) {
    char salt[16];
    const int n = std::snprintf(salt, sizeof salt, "synth-v%u;", kSynthVersion);
    return Fnv1a(recipeText, Fnv1a(std::string_view(salt, static_cast<size_t>(n))));
}

std::string ClipCache::PathOf(uint64_t key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.pcm", static_cast<unsigned long long>(key));
    return (std::filesystem::path(folder_) / name).string();
}

std::string ClipCache::Encode(uint64_t key, int channels, const std::vector<int16_t>& pcm) {
    std::string out;
    out.reserve(kHeaderBytes + pcm.size() * 2 + kChecksumBytes);
    out.append(kMagic, sizeof kMagic);
    PutLe(out, key, 8);
    PutLe(out, static_cast<uint32_t>(channels), 4);
    PutLe(out, pcm.size() / static_cast<size_t>(std::max(channels, 1)), 4);
    for (const int16_t s : pcm)
        PutLe(out, static_cast<uint16_t>(s), 2);
    PutLe(out, Fnv1a(out), 8);
    return out;
}

std::optional<std::vector<int16_t>> ClipCache::Decode(std::string_view bytes, uint64_t key, int channels,
                                                      size_t frames) {
    if (channels < 1 || channels > 2 || frames > kMaxFrames) return std::nullopt;
    const size_t values = frames * static_cast<size_t>(channels);
    if (bytes.size() != kHeaderBytes + values * 2 + kChecksumBytes) return std::nullopt;
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    if (GetLe(bytes, 8, 8) != key || GetLe(bytes, 16, 4) != static_cast<uint64_t>(channels) ||
        GetLe(bytes, 20, 4) != frames)
        return std::nullopt;
    const size_t body = bytes.size() - kChecksumBytes;
    if (GetLe(bytes, body, 8) != Fnv1a(bytes.substr(0, body))) return std::nullopt;
    std::vector<int16_t> pcm(values);
    for (size_t i = 0; i < values; ++i)
        pcm[i] = static_cast<int16_t>(static_cast<uint16_t>(GetLe(bytes, kHeaderBytes + 2 * i, 2)));
    return pcm;
}

std::optional<std::vector<int16_t>> ClipCache::Load(uint64_t key, int channels, size_t frames) const {
    if (folder_.empty() || channels < 1 || channels > 2 || frames > kMaxFrames) return std::nullopt;
    const size_t expected = kHeaderBytes + frames * static_cast<size_t>(channels) * 2 + kChecksumBytes;
    std::string error;
    const auto bytes = SafeFile::Read(PathOf(key), expected, error);
    if (!bytes) return std::nullopt;
    return Decode(*bytes, key, channels, frames);
}

bool ClipCache::Store(uint64_t key, int channels, const std::vector<int16_t>& pcm) const {
    if (folder_.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::string path = PathOf(key);
    // A fresh name beside the target (same file system); another process may share the folder.
    const std::string temp =
        path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::string bytes = Encode(key, channels, pcm);
    const bool written = WriteAll(fd, bytes) && ::fdatasync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
