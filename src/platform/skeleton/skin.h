#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/skeleton/attachment.h"

namespace engine {

// A look of a skeleton: for each slot, the attachments it may show, by attachment name. Skins
// combine: a composite skin ("Skin") is built by adding the character skin, then a weapon skin;
// a later skin's attachment replaces an earlier one under the same slot and name.
class Skin {
  public:
    explicit Skin(std::string name = "Skin") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // Puts (or replaces) an attachment under a slot index and attachment name.
    void SetAttachment(int slot, const Attachment& attachment);
    // The attachment a slot shows under this name, or null.
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    // Copies every attachment of `other` into this skin; null adds nothing.
    void AddSkin(const Skin* other);
    void AddSkin(const Skin& other) { AddSkin(&other); }
    // Removes every attachment.
    void Clear() { attachments_.clear(); }
    bool empty() const { return attachments_.empty(); }
    size_t size() const { return attachments_.size(); }

    // (slot index, attachment name) -> attachment, ordered by slot.
    using Map = std::map<std::pair<int, std::string>, Attachment, std::less<>>;
    const Map& attachments() const { return attachments_; }

  private:
    std::string name_;
    Map attachments_;
};

}  // namespace engine
