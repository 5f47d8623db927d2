/*
 * Builds the brief effects of a level, floating texts, hit sparks and fireworks, and the object
 * whose components spawn them. The effects are registered as templates, and BuildSpawners looks
 * them up by name and hands them to the spawners, so registration has to come first. Sparks and
 * fireworks share one burst setup, which also gives them their return to the pool.
 */
#include "content/spawner_templates.h"
#include "content/template_parts.h"

#include "framework/enable_auto_recycle.h"
#include "level/firework_manager.h"
#include "level/shack_particle.h"
#include "level/spawner_coin.h"
#include "level/spawner_effect.h"
#include "level/spawner_text_dame.h"
#include "level/text_dame_in_game.h"
#include "platform/audio/sound_library.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"

namespace game::content {

namespace {

engine::GameObject* BuildText() {
    engine::GameObject* go = engine::GameObject::Create("TextDame");
    auto* mesh = go->AddComponent<engine::TextMesh>();
    mesh->fontSize = 10;
    mesh->color = engine::Color::FromRGBA8(255, 205, 117);
    mesh->outline = 1;
    mesh->sortingOrder = 40;
    auto* text = go->AddComponent<TextDameInGame>();
    text->text = mesh;
    text->ofset = {0.8f, 1.2f, 0};
    text->timeMove = 0.8f;
    return go;
}

// A one-shot burst that returns itself to the pool when its particles are gone.
engine::ParticleSystem* Burst(engine::GameObject* go, int count, engine::Color from, engine::Color to,
                              float speed, float lifetime) {
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->playOnAwake = false;
    // A looping system would burst again after each duration, so its particles would never be gone
    // and the object would never go back to the pool.
    p->looping = false;
    p->duration = 0.1f;
    // With no steady emission, the whole output is the single burst at time 0.
    p->emissionRate = 0;
    p->bursts.push_back({0, count});
    // Lifetimes spread over 60 to 100 percent and speeds over 40 to 100 percent of the given
    // values, so the particles scatter instead of forming a ring. The hit effect's 0.25 s and
    // speed 6 become 0.15 to 0.25 s and 2.4 to 6.
    p->startLifetimeMin = lifetime * 0.6f;
    p->startLifetimeMax = lifetime;
    p->startSpeedMin = speed * 0.4f;
    p->startSpeedMax = speed;
    p->startSizeMin = 0.1f;
    p->startSizeMax = 0.2f;
    p->spreadAngle = 360;
    p->startColor = from;
    p->endColor = to;
    p->sortingOrder = 25;
    go->AddComponent<EnableAutoRecycle>();
    return p;
}

engine::GameObject* BuildHitEffect() {
    engine::GameObject* go = engine::GameObject::Create("EffectDame");
    Burst(go, 8, engine::Color::FromRGBA8(244, 244, 244), engine::Color::FromRGBA8(255, 205, 117, 0), 6,
          0.25f);
    return go;
}

// Fades to the same colour at zero alpha, so the sparks thin out without shifting towards another
// hue.
engine::GameObject* BuildFirework(engine::Color colour) {
    engine::GameObject* go = engine::GameObject::Create("Firework");
    engine::ParticleSystem* p =
        Burst(go, 40, colour, engine::Color(colour.r, colour.g, colour.b, 0), 7, 1.0f);
    // Over the longest life of 1 s this pulls a spark 4 / 2 = 2 units below its straight path.
    p->gravity = {0, -4};
    // Keeps the burst moving while game time is slowed or stopped.
    p->useUnscaledTime = true;
    go->AddComponent<ShackParticle>();
    return go;
}

}  // namespace

void RegisterSpawnerTemplates() {
    engine::Templates::Register("TextDame", BuildText);
    engine::Templates::Register("EffectDame", BuildHitEffect);
    engine::Templates::Register("Firework_0",
                                [] { return BuildFirework(engine::Color::FromRGBA8(255, 78, 31)); });
    engine::Templates::Register("Firework_1",
                                [] { return BuildFirework(engine::Color::FromRGBA8(255, 225, 77)); });
    engine::Templates::Register("Firework_2",
                                [] { return BuildFirework(engine::Color::FromRGBA8(65, 166, 246)); });
}

engine::GameObject* BuildSpawners(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("Spawners", parent);
    auto* coins = go->AddComponent<SpawnerCoin>();
    coins->coinPref = engine::Templates::Find("Coin");
    coins->force = {2.5f, 7};
    coins->timeDelay = 0.2f;
    coins->soundSpawner = Sound("pop");
    go->AddComponent<SpawnerEffect>()->effectDame = engine::Templates::Find("EffectDame");
    go->AddComponent<SpawnerTextDame>()->textPref = engine::Templates::Find("TextDame");
    auto* fireworks = go->AddComponent<FireworkManager>();
    fireworks->rect = go->transform();
    // Templates that are not registered are left out, so the list holds no nulls.
    for (const char* name : {"Firework_0", "Firework_1", "Firework_2"})
        if (const engine::Template* t = engine::Templates::Find(name)) fireworks->lstPar.push_back(t);
    fireworks->soundFireWork = Sound("win");
    return go;
}

}  // namespace game::content
