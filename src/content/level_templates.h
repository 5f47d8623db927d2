#pragma once

#include <string>

namespace engine {
class Template;
}

namespace game {
class DataManager;
}

namespace game::content {

// Registers the level's own placeable types ("CheckPoint", "Door") with their templates, and one
// template per map file of assets/Maps ("Map <file>"). A map is read and checked whole when it is
// built; a refused map logs its file, object and reason and builds nothing.
void RegisterLevelTemplates();

// Gives the data manager the level maps of assets/Maps, by their "level" property.
void AddAuthoredLevelMaps(DataManager& data);

// A template that builds the map file at `path` (for a map given on the command line).
const engine::Template& RegisterMapFileTemplate(const std::string& path);

}  // namespace game::content
