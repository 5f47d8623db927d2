#pragma once

namespace engine {
class Template;
class Transform;
}  // namespace engine
namespace game {
class FrameManager;
}

namespace game::content {

// The menu screens of "Home": home, level list, skin shop, shop and the free-skin offer.
void RegisterMetaTemplates();
// Puts the menu frames that exist (theirs and the other menu helpers') in the manager's list.
void AddMetaFrames(FrameManager& manager);
// The reward flight of the home interface's canvas, landing on Home's coin counter (nothing when
// its template is not registered).
void AddHomeCollectionController(engine::Transform* canvas);
// The home interface's first frame.
const engine::Template* HomeFrameTemplate();

}  // namespace game::content
