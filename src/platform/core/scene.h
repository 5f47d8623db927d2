#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and the root objects it owns.
class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    const std::string& name() const { return name_; }
    // Position in the registered scene list; -1 for the scene that keeps objects across loads.
    int buildIndex() const { return buildIndex_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t rootCount() const { return roots_.size(); }
    // The owned roots, in order (engine internals only).
    std::vector<std::unique_ptr<GameObject>>& GetRootsForEdit() { return roots_; }

  private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
