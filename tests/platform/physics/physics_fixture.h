#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"

namespace engine::test {

// Counts the contact callbacks its object receives, by kind and by the other object's name.
class ContactLog : public Component {
  public:
    std::map<std::string, int> counts;    // "TriggerEnter:other" -> calls
    std::vector<std::string> order;       // every call in turn
    std::vector<Collision2D> collisions;  // every collision callback's argument, copied
    int* calls = nullptr;                 // optional: counts calls, readable after the log is destroyed

    int Count(const std::string& kind, const std::string& other) const {
        auto it = counts.find(kind + ":" + other);
        return it == counts.end() ? 0 : it->second;
    }
    void OnTriggerEnter2D(Collider2D* o) override { Note("TriggerEnter", o); }
    void OnTriggerStay2D(Collider2D* o) override { Note("TriggerStay", o); }
    void OnTriggerExit2D(Collider2D* o) override { Note("TriggerExit", o); }
    void OnCollisionEnter2D(const Collision2D& c) override { NoteCollision("CollisionEnter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { NoteCollision("CollisionStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { NoteCollision("CollisionExit", c); }

  private:
    void Note(const std::string& kind, Collider2D* other) {
        const std::string key = kind + ":" + other->gameObject()->name();
        ++counts[key];
        order.push_back(key);
        if (calls) ++*calls;
    }
    void NoteCollision(const std::string& kind, const Collision2D& c) {
        Note(kind, c.collider);
        collisions.push_back(c);
    }
};

// A fresh engine stepped one physics step (20 ms) per frame; layer settings reset afterwards.
class PhysicsTest : public ::testing::Test {
  protected:
    ~PhysicsTest() override {
        Physics2D::ResetLayerCollisions();
        Physics2D::SetQueriesHitTriggers(true);
        LayerMask::ClearLayerNames();
        Time::SetTimeScale(1);
    }

    void StepFixed(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            engine.Step(Time::kFixedStepMicros);
    }

    // An object at `pos` with a box of `size`; with a body of `type` unless `bodyless`.
    GameObject* MakeBox(const std::string& name, Vec2 pos, Vec2 size, RigidbodyType2D type,
                        bool trigger = false, bool bodyless = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vec3(pos));
        if (!bodyless) go->AddComponent<Rigidbody2D>()->SetBodyType(type);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }
    GameObject* MakeStatic(const std::string& name, Vec2 pos, Vec2 size, bool trigger = false) {
        return MakeBox(name, pos, size, RigidbodyType2D::Static, trigger, true);
    }

    Engine engine;
};

}  // namespace engine::test
