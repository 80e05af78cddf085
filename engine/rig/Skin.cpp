#include "engine/rig/Skin.h"

#include <algorithm>

namespace engine {

void Skin::add(std::size_t slotIndex, std::unique_ptr<Attachment> attachment) {
    _entries.push_back({slotIndex, std::move(attachment)});
}

Attachment* Skin::find(std::size_t slotIndex, std::string_view name) const {
    const auto found = std::ranges::find_if(_entries, [&](const Entry& entry) {
        return entry.slotIndex == slotIndex && entry.attachment->name == name;
    });
    return found == _entries.end() ? nullptr : found->attachment.get();
}

} // namespace engine
