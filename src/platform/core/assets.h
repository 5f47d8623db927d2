#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where the game's read-only data (assets/) lives.
class Assets {
  public:
    // The assets folder: the one set by SetRoot, else $BLOCKBLADE_ASSETS, else the folder beside the
    // executable, else the source tree's folder the build was made from.
    static const std::string& Root();
    static void SetRoot(std::string dir);
    // Root()/relative.
    static std::string Path(std::string_view relative);
};

}  // namespace engine
