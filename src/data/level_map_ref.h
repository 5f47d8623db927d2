#pragma once

namespace engine {
class Template;
}

namespace game {

// A level map template with its 0-based level index, as authored on the data manager.
struct LevelMapRef {
    int level = 0;
    const engine::Template* prefab = nullptr;  // registered templates live for the whole run
};

}  // namespace game
