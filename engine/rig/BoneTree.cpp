/*
 * Reads a rig's bones into a flat list and turns a pose, one placement per bone, into transforms
 * to the rig's space. Parents are kept as indices, and reading ends by working out an order in
 * which parents precede their children. Solving follows that order, while poses and transforms
 * stay indexed by file order.
 */
#include "engine/rig/BoneTree.h"

#include "engine/rig/RigReader.h"

#include <algorithm>
#include <numeric>

namespace engine {

Affine Placement::toTransform() const {
    return Affine::translation(position) * Affine::rotation(rotation) * Affine::scaling(scale);
}

BoneTree BoneTree::read(RigReader& reader, const Value& list) {
    BoneTree tree;
    const Value::List& entries = reader.list(list);
    reader.expect(!entries.empty(), "expected at least one bone");
    for (const Value& entry : entries) {
        const std::string name = reader.text(entry, "name");
        reader.enter("bone", name);
        // The check comes before the bone is added, or the bone would find itself.
        reader.expect(!name.empty() && !tree.find(name), "needs a name of its own");
        tree._bones.push_back({reader.placement(entry), name, std::nullopt});
    }
    // Parents are looked up in a second pass, so a bone may be listed before its parent.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        reader.enter("bone", tree[index].name);
        if (const std::string parent = reader.text(entries[index], "parent"); !parent.empty()) {
            tree._bones[index].parent = tree.require(reader, parent);
        }
    }
    tree.orderParentsFirst(reader);
    return tree;
}

std::optional<std::size_t> BoneTree::find(std::string_view name) const {
    const auto found = std::ranges::find(_bones, name, &BoneData::name);
    return found == _bones.end() ? std::nullopt : std::optional<std::size_t>(found - _bones.begin());
}

std::size_t BoneTree::require(RigReader& reader, const std::string& name) const {
    const auto index = find(name);
    if (!index) {
        reader.fail("there is no bone \"" + name + '"');
    }
    return index.value_or(0);
}

void BoneTree::rest(std::vector<Placement>& pose) const {
    // Copies just the Placement part of the bone data; names and parents are left behind.
    pose.assign(_bones.begin(), _bones.end());
}

void BoneTree::solve(std::span<const Placement> pose, std::vector<Affine>& transforms) const {
    transforms.resize(size());
    for (const std::size_t index : _parentsFirst) {
        const Affine toParent = pose[index].toTransform();
        const auto parent = _bones[index].parent;
        // The parent's entry was already written in this run, thanks to the order.
        transforms[index] = parent ? transforms[*parent] * toParent : toParent;
    }
}

void BoneTree::orderParentsFirst(RigReader& reader) {
    std::vector<std::size_t> depths(size());
    for (std::size_t index = 0; index < size(); ++index) {
        for (auto above = _bones[index].parent; above; above = _bones[*above].parent) {
            // Among three bones the longest chain has two steps, so a third step proves a cycle.
            // Without this stop the walk would never end.
            if (++depths[index] >= size()) {
                reader.enter("bone", _bones[index].name);
                reader.fail("its parents form a cycle");
                return;
            }
        }
    }
    _parentsFirst.resize(size());
    std::iota(_parentsFirst.begin(), _parentsFirst.end(), 0);
    std::ranges::sort(_parentsFirst, {}, [&depths](std::size_t index) { return depths[index]; });
}

} // namespace engine
