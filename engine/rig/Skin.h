#pragma once

#include "engine/rig/Attachment.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// A set of attachments for a skeleton's slots.
class Skin {
public:
    void add(std::size_t slotIndex, std::unique_ptr<Attachment> attachment);
    Attachment* find(std::size_t slotIndex, std::string_view name) const;

private:
    struct Entry {
        std::size_t slotIndex;
        std::unique_ptr<Attachment> attachment;
    };

    std::vector<Entry> _entries;
};

} // namespace engine
