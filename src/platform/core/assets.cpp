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

std::string Assets::Find(const std::string& exe, bool sourceTree) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!exe.empty()) {
        const fs::path bin = fs::path(exe).parent_path();
        // A folder beside the executable (a copied build, a portable archive), then the
        // installed layout PREFIX/bin/blockblade + PREFIX/share/blockblade/assets.
        for (const fs::path& candidate : {bin / "assets", bin / ".." / "share" / "blockblade" / "assets"}) {
            if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec).string();
        }
    }
    if (sourceTree && fs::is_directory(BLOCKBLADE_ASSET_DIR, ec)) return BLOCKBLADE_ASSET_DIR;
    return {};
}

const std::string& Assets::Root() {
    std::string& r = root();
    if (!r.empty()) return r;
    if (const char* env = std::getenv("BLOCKBLADE_ASSETS"); env && *env) {
        r = env;
        return r;
    }
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const char* noSource = std::getenv("BLOCKBLADE_NO_SOURCE_ASSETS");
    const bool sourceTree = !(noSource && *noSource);
    r = Find(ec ? std::string() : exe.string(), sourceTree);
    // Nothing found: a path all the same, so the errors that follow name where it looked.
    if (r.empty()) r = sourceTree ? BLOCKBLADE_ASSET_DIR : "assets";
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
