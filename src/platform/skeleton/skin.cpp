/*
 * Keeps attachments in a map ordered by slot, then name, so storing under a taken pair replaces
 * the old one and merging lets the added skin win.
 */
#include "platform/skeleton/skin.h"

namespace engine {

namespace {
// Lets a (slot, string_view) find a (slot, string) key without building a string.
struct KeyView {
    int slot;
    std::string_view name;
};
// The map's transparent std::less<> calls both argument orders; each must sort exactly as the pair
// keys do, or find would miss entries.
bool operator<(const std::pair<int, std::string>& a, const KeyView& b) {
    return a.first != b.slot ? a.first < b.slot : std::string_view(a.second) < b.name;
}
bool operator<(const KeyView& a, const std::pair<int, std::string>& b) {
    return a.slot != b.first ? a.slot < b.first : a.name < std::string_view(b.second);
}
}  // namespace

void Skin::SetAttachment(int slot, const Attachment& attachment) {
    attachments_.insert_or_assign({slot, attachment.name}, attachment);
}

// The pointer leads into the map, so Clear ends it.
const Attachment* Skin::GetAttachment(int slot, std::string_view name) const {
    auto it = attachments_.find(KeyView{slot, name});
    return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::AddSkin(const Skin* other) {
    if (!other || other == this) return;
    for (const auto& [key, attachment] : other->attachments_)
        attachments_.insert_or_assign(key, attachment);
}

}  // namespace engine
