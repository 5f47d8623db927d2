// LD_PRELOAD shim for the kill test: write() to a save's temporary file ("*.tmp-*") goes one byte
// at a time with a pause after each, so that a SIGKILL sent at a random moment lands inside the
// write more often than not. Every other write is untouched.
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

using WriteFn = ssize_t (*)(int, const void*, size_t);
WriteFn realWrite = nullptr;

bool IsTempFile(int fd) {
    char link[64];
    char target[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = '\0';
    return std::strstr(target, ".tmp-") != nullptr;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
    if (!realWrite) realWrite = reinterpret_cast<WriteFn>(dlsym(RTLD_NEXT, "write"));
    if (count == 0 || !IsTempFile(fd)) return realWrite(fd, buffer, count);
    const char* pause = std::getenv("SLOW_WRITE_MICROS");
    const long micros = pause ? std::atol(pause) : 200;  // below one second
    const timespec nap = {0, micros * 1000};
    nanosleep(&nap, nullptr);
    return realWrite(fd, buffer, 1);  // a short write: the caller writes the rest
}
