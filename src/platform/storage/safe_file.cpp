/*
 * Reads a whole file into memory under a byte limit, and checks JSON nesting without parsing. Read
 * opens the path first and then checks type and size on the open descriptor, so checks and reads
 * concern the same file even if the path is replaced meanwhile. Each failure returns nullopt with
 * a reason in the error text, except ENOENT, which leaves it empty.
 */
#include "platform/storage/safe_file.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string ErrorText(int err) {
    return std::error_code(err, std::generic_category()).message();
}

// Megabytes round down: 4194304 gives "4 MB", while 1048575 stays "1048575 bytes".
std::string SizeText(size_t bytes) {
    return bytes >= (size_t{1} << 20) ? std::to_string(bytes >> 20) + " MB"
                                      : std::to_string(bytes) + " bytes";
}

// Closes the descriptor on every return from Read; copying is deleted because two owners would
// close the same number twice.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

std::optional<std::string> SafeFile::Read(const std::string& path, size_t maxBytes, std::string& error) {
    error.clear();
    // Non-blocking, so that a FIFO with no writer cannot hold the start; checked as regular next.
    const Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno != ENOENT) error = ErrorText(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        error = ErrorText(errno);
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        error = "it is a folder, not a file";
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "it is not a regular file";
        return std::nullopt;
    }
    // Checked before the reserve below, so an oversized file costs no memory.
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        error = "it is larger than " + SizeText(maxBytes);
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        // A read may return fewer bytes than asked; only 0 means the end.
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal came before any byte was read, so the same read is tried again.
            if (errno == EINTR) continue;
            error = ErrorText(errno);
            return std::nullopt;
        }
        // A file growing while it is read is held to the same limit.
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
            error = "it is larger than " + SizeText(maxBytes);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

bool SafeFile::JsonDepthWithin(std::string_view text, int maxDepth) {
    // Counts brackets outside strings; a malformed text is left to the parser.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so the quote in \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 1, {"a":[1]} is refused at the [, which would be depth 2.
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace engine
