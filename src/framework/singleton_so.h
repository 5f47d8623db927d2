#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "framework/type_name.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"

namespace game {

// Base of authored settings assets that exist once: T::Instance() loads the file named after the
// class ("<TypeName>.json" in the assets folder) on first use and keeps it for the run.
// T needs a default constructor and implements LoadAsset(text), returning false when it cannot use
// the text.
template <class T>
class SingletonSO {
  public:
    virtual ~SingletonSO() = default;

    // The loaded asset; null, with an error line, when the file is missing or unusable.
    static T* Instance() {
        if (!slot()) {
            const std::string typeName = ShortTypeName(typeid(T));
            if (auto text = ReadAsset(engine::Assets::Path(typeName + ".json"))) {
                auto asset = std::make_unique<T>();
                if (asset->LoadAsset(*text)) {
                    slot() = std::move(asset);
                    slot()->OnEnableAsset();
                }
            }
            if (!slot()) {
                engine::Log::Error("[SINGLETON] The asset " + typeName +
                                   " could not be found in resource folder!");
            }
        }
        return slot().get();
    }

    // True when the asset is loaded.
    static bool HasInstance() { return slot() != nullptr; }

    // Destroy step: releases the asset; the next Instance() loads it again.
    static void Unload() {
        if (slot()) slot()->OnDestroyAsset();
        slot().reset();
    }

    // Kept loaded for the whole run (set by the enable step).
    bool keepLoaded() const { return keepLoaded_; }

    // Parses the asset's file; false when the text does not describe a T.
    virtual bool LoadAsset(const std::string& text) = 0;

  protected:
    // Enable step: runs when the asset is loaded; marks it as never unloaded on its own.
    virtual void OnEnableAsset() { keepLoaded_ = true; }
    // Runs just before the asset is released.
    virtual void OnDestroyAsset() {}

  private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    static std::optional<std::string> ReadAsset(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool keepLoaded_ = false;
};

}  // namespace game
