#include "platform/core/assets.h"

#include <cstdlib>
#include <filesystem>

#ifndef BLOCKBLADE_ASSET_DIR
#define BLOCKBLADE_ASSET_DIR "assets"
#endif

namespace engine {
namespace {
std::string& root() {
    static std::string r;
    return r;
}
}  // namespace

const std::string& Assets::Root() {
    std::string& r = root();
    if (!r.empty()) return r;
    if (const char* env = std::getenv("BLOCKBLADE_ASSETS"); env && *env) {
        r = env;
        return r;
    }
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, ec)) {
            r = beside.string();
            return r;
        }
    }
    r = BLOCKBLADE_ASSET_DIR;
    return r;
}

void Assets::SetRoot(std::string dir) {
    root() = std::move(dir);
}

std::string Assets::Path(std::string_view relative) {
    std::string p = Root();
    if (!p.empty() && p.back() != '/') p += '/';
    p += relative;
    return p;
}

}  // namespace engine
