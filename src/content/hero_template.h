#pragma once

#include <string>

#include "content/layers.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game::content {

// How one hero is built.
struct HeroBuild {
    std::string traceFile;  // the per-frame JSON trace; empty: none
    bool skeleton = true;   // false: no skeleton, so every status animation completes at once
};

// Builds the hero: root with body, Player and movers; a feet box and, on the turning display, a
// wall box and the figure node holding the skeleton and its after-image trail (shifted clear of
// walls by PlayerFigureFit); and the effects. Call inside a build (template, scene) so that it
// wakes whole.
engine::GameObject* BuildHero(const HeroBuild& build);

// Registers the template "Hero" (the trace file comes from the run's options) and names the
// layers above. Returns the template.
const engine::Template& RegisterHeroTemplate();

}  // namespace game::content
