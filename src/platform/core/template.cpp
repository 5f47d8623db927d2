/*
 * Holds the named factories and turns them into live object trees. Register files a factory under
 * a name, Find looks it up, and Instantiate runs it between BeginConstruction and EndConstruction,
 * so that new objects wake up already named and parented. Entries are not removed: a reset only
 * clears their registered_ flag.
 */
#include "platform/core/template.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace engine {

namespace {
std::vector<std::unique_ptr<Template>>& templateList() {
    static std::vector<std::unique_ptr<Template>> list;
    return list;
}
}  // namespace

const Template& Templates::Register(const std::string& name, TemplateFactory factory) {
    for (auto& t : templateList()) {
        if (t->name() == name) {
            t->factory_ = std::move(factory);
            t->registered_ = true;
            return *t;
        }
    }
    // The list does not shrink, so size + 1 hands out 1, 2, 3 and so on without repeats.
    int id = static_cast<int>(templateList().size()) + 1;
    // Each template has its own allocation, so references to it survive the vector growing.
    templateList().push_back(std::make_unique<Template>(name, id, std::move(factory)));
    return *templateList().back();
}

const Template* Templates::Find(std::string_view name) {
    for (auto& t : templateList())
        if (t->registered_ && t->name() == name) return t.get();
    return nullptr;
}

void Templates::Reset() {
    for (auto& t : templateList())
        t->registered_ = false;
}

void BuildObjects(const std::function<void()>& build) {
    Engine& e = Engine::Current();
    e.BeginConstruction();
    build();
    e.EndConstruction();
}

GameObject* Instantiate(const Template& t, Transform* parent, bool worldPositionStays) {
    Engine& e = Engine::Current();
    GameObject* root = nullptr;
    e.BeginConstruction();
    if (t.factory_) root = t.factory_();
    if (root) {
        // Suffixes do not stack: a name that already contains "(Clone)" is kept.
        if (root->name().find("(Clone)") == std::string::npos) root->SetName(root->name() + "(Clone)");
        if (parent) root->transform()->SetParent(parent, worldPositionStays);
    } else {
        Log::Error("[Template] '" + t.name() + "' built nothing");
    }
    e.EndConstruction();
    return root;
}

GameObject* Instantiate(const Template& t, Transform* parent, Vec3 worldPosition) {
    Engine& e = Engine::Current();
    // This outer construction encloses the inner one, so objects wake up after SetPosition and see
    // their final place.
    e.BeginConstruction();
    GameObject* root = Instantiate(t, parent, false);
    if (root) root->transform()->SetPosition(worldPosition);
    e.EndConstruction();
    return root;
}

}  // namespace engine
