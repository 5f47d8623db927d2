#include "platform/audio/clip_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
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

// A file is a plain RIFF/WAVE file (so a music player can stream it straight from the disk):
// the 44-byte header of 16-bit PCM at 44100 Hz, the samples, then a chunk of our own that WAVE
// readers skip, holding the recipe's key and a checksum of everything before it.
constexpr size_t kHeaderBytes = 44;
constexpr char kCheckTag[4] = {'b', 'b', 'c', 'k'};
constexpr size_t kTrailerBytes = 8 + 16;  // tag, size, key, checksum
constexpr int kRate = 44100;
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

constexpr uint64_t kChecksumSeed = 14695981039346656037ull;

// FNV-1a taken eight bytes (little-endian) at a time, then the bytes left, continuing from
// `hash`: a checksum that keeps up with the disk.
uint64_t ChecksumFrom(uint64_t hash, std::string_view bytes) {
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word = 0;
        for (int b = 0; b < 8; ++b)
            word |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[i + static_cast<size_t>(b)])) << (8 * b);
        hash ^= word;
        hash *= 1099511628211ull;
    }
    return Fnv1a(bytes.substr(i), hash);
}

uint64_t Checksum(std::string_view bytes) {
    return ChecksumFrom(kChecksumSeed, bytes);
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

// The 44-byte RIFF/WAVE header of `values` interleaved 16-bit samples followed by our chunk.
std::string Header(int channels, size_t values) {
    const auto dataBytes = static_cast<uint32_t>(values * 2);
    const auto blockAlign = static_cast<uint32_t>(channels * 2);
    std::string out;
    out.append("RIFF");
    PutLe(out, 4 + 24 + 8 + dataBytes + kTrailerBytes, 4);
    out.append("WAVEfmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, static_cast<uint32_t>(channels), 2);
    PutLe(out, kRate, 4);
    PutLe(out, kRate * blockAlign, 4);
    PutLe(out, blockAlign, 2);
    PutLe(out, 16, 2);
    out.append("data");
    PutLe(out, dataBytes, 4);
    return out;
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
    std::snprintf(name, sizeof name, "%016llx.wav", static_cast<unsigned long long>(key));
    return (std::filesystem::path(folder_) / name).string();
}

std::string ClipCache::Encode(uint64_t key, int channels, const std::vector<int16_t>& pcm) {
    std::string out = Header(channels, pcm.size());
    out.reserve(kHeaderBytes + pcm.size() * 2 + kTrailerBytes);
    const size_t at = out.size();
    out.resize(at + pcm.size() * 2);
    for (size_t i = 0; i < pcm.size(); ++i) {
        const auto v = static_cast<uint16_t>(pcm[i]);
        out[at + 2 * i] = static_cast<char>(v & 0xFF);
        out[at + 2 * i + 1] = static_cast<char>(v >> 8);
    }
    out.append(kCheckTag, sizeof kCheckTag);
    PutLe(out, 16, 4);
    PutLe(out, key, 8);
    PutLe(out, Checksum(out), 8);
    return out;
}

std::optional<std::vector<int16_t>> ClipCache::Decode(std::string_view bytes, uint64_t key, int channels,
                                                      size_t frames) {
    if (channels < 1 || channels > 2 || frames > kMaxFrames) return std::nullopt;
    const size_t values = frames * static_cast<size_t>(channels);
    if (bytes.size() != kHeaderBytes + values * 2 + kTrailerBytes) return std::nullopt;
    // The header is exactly the one Encode writes for this shape.
    if (bytes.substr(0, kHeaderBytes) != Header(channels, values)) return std::nullopt;
    const size_t trailer = kHeaderBytes + values * 2;
    if (std::memcmp(bytes.data() + trailer, kCheckTag, sizeof kCheckTag) != 0 ||
        GetLe(bytes, trailer + 4, 4) != 16 || GetLe(bytes, trailer + 8, 8) != key)
        return std::nullopt;
    const size_t body = bytes.size() - 8;
    if (GetLe(bytes, body, 8) != Checksum(bytes.substr(0, body))) return std::nullopt;
    std::vector<int16_t> pcm(values);
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data()) + kHeaderBytes;
    for (size_t i = 0; i < values; ++i)
        pcm[i] = static_cast<int16_t>(static_cast<uint16_t>(in[2 * i] | (in[2 * i + 1] << 8)));
    return pcm;
}

std::optional<std::vector<int16_t>> ClipCache::Load(uint64_t key, int channels, size_t frames) const {
    if (folder_.empty() || channels < 1 || channels > 2 || frames > kMaxFrames) return std::nullopt;
    const size_t expected = kHeaderBytes + frames * static_cast<size_t>(channels) * 2 + kTrailerBytes;
    std::string error;
    const auto bytes = SafeFile::Read(PathOf(key), expected, error);
    if (!bytes) return std::nullopt;
    return Decode(*bytes, key, channels, frames);
}

bool ClipCache::Holds(uint64_t key, int channels, size_t frames) const {
    if (folder_.empty() || channels < 1 || channels > 2 || frames > kMaxFrames) return false;
    const size_t values = frames * static_cast<size_t>(channels);
    const size_t expected = kHeaderBytes + values * 2 + kTrailerBytes;
    const size_t summed = expected - 8;  // the checksum covers all before itself
    const int fd = ::open(PathOf(key).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool whole = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) == expected;
    // Blocks are a multiple of eight bytes, so summing them one by one gives the whole file's
    // word-wise checksum; the last bytes read are kept for the trailer.
    std::string block(size_t{1} << 16, '\0');
    std::string last;
    uint64_t hash = kChecksumSeed;
    for (size_t done = 0; whole && done < expected;) {
        const size_t want = std::min(block.size(), expected - done);
        size_t got = 0;
        while (got < want) {
            const ssize_t n = ::read(fd, block.data() + got, want - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        const std::string_view read(block.data(), got);
        if (got != want || (done == 0 && read.substr(0, kHeaderBytes) != Header(channels, values))) {
            whole = false;
            break;
        }
        if (done < summed) hash = ChecksumFrom(hash, read.substr(0, std::min(got, summed - done)));
        last.append(read.substr(got > kTrailerBytes ? got - kTrailerBytes : 0));
        if (last.size() > kTrailerBytes) last.erase(0, last.size() - kTrailerBytes);
        done += got;
    }
    ::close(fd);
    if (!whole || last.size() != kTrailerBytes) return false;
    return std::memcmp(last.data(), kCheckTag, sizeof kCheckTag) == 0 && GetLe(last, 4, 4) == 16 &&
           GetLe(last, 8, 8) == key && GetLe(last, 16, 8) == hash;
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
