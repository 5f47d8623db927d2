#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where the game's read-only data (assets/) lives.
class Assets {
  public:
    // The assets folder, the first of: the one set by SetRoot; $BLOCKBLADE_ASSETS; a folder
    // "assets" beside the executable; the installed folder relative to the executable
    // (../share/blockblade/assets); the source tree's folder the build was made from, unless
    // $BLOCKBLADE_NO_SOURCE_ASSETS is set (so a run can prove it needs only installed files).
    // Decided at first use.
    static const std::string& Root();
    static void SetRoot(std::string dir);
    // Root()/relative.
    static std::string Path(std::string_view relative);
    // The folder Root() picks for an executable at `exe` (empty: none found, not even the source
    // tree's), ignoring SetRoot and $BLOCKBLADE_ASSETS.
    static std::string Find(const std::string& exe, bool sourceTree);
};

}  // namespace engine
