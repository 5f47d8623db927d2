/*
 * Ties a drawable's registration with the render service to its lifetime; without an engine, both
 * constructor and destructor skip the service.
 */
#include "platform/render/world_drawable.h"

#include "platform/render/render_service.h"

namespace engine {

WorldDrawable::WorldDrawable() {
    if (Engine::Exists()) drawSequence_ = Engine::Current().GetService<RenderService>().AddDrawable(this);
}

WorldDrawable::~WorldDrawable() {
    if (!Engine::Exists()) return;
    if (auto* s = Engine::Current().FindService<RenderService>()) s->RemoveDrawable(this);
}

}  // namespace engine
