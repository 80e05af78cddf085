/*
 * Turns the entries of a skeleton file into attachments. `read` finds the picture in the atlas,
 * and `readShape` picks the reader for the entry's type; a region with a "bend" becomes a weighted
 * mesh instead of a rectangle. Faults are noted in the shared `RigReader`, and many steps carry on
 * after one with harmless values. The result is therefore judged at the end of `read`, which drops
 * it unless the reader is still sound.
 */
#include "engine/rig/AttachmentReader.h"

#include "engine/rig/Bend.h"
#include "engine/rig/RigReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kCellSide = 24;
// A grid of 64 by 64 cells has 65 * 65 = 4225 points, which 16-bit triangle indices can number.
constexpr float kMostCells = 64;
// `Bend` normalises the direction of a link and divides by the reach, so neither may be close to
// zero.
constexpr float kShortestLink = 0.01f;
constexpr std::size_t kMostVertices = std::numeric_limits<std::uint16_t>::max();
/// The bone, x, y and the weight.
constexpr std::size_t kNumbersPerPull = 4;

} // namespace

AttachmentReader::AttachmentReader(RigReader& reader, Atlas& atlas, const BoneTree& bones)
    : _reader(reader), _atlas(atlas), _bones(bones) {
    std::vector<Placement> pose;
    bones.rest(pose);
    bones.solve(pose, _rest);
}

std::unique_ptr<Attachment> AttachmentReader::read(const std::string& name, const Value& entry,
                                                   std::size_t slotBone) {
    _reader.enter("attachment", name);
    const std::string picture = _reader.text(entry, "path", name);
    const AtlasRegion* region = _atlas.findRegion(picture);
    if (!region) {
        _reader.fail("the atlas has no picture \"" + picture + '"');
        return nullptr;
    }
    auto attachment = readShape(entry, *region, slotBone);
    // The shape readers may return an attachment even after noting a fault, with indices or
    // lengths that do not fit together. Drawing does not check those, so it must not get out.
    if (!_reader.isSound()) {
        return nullptr;
    }
    attachment->name = name;
    return attachment;
}

std::unique_ptr<Attachment> AttachmentReader::readShape(const Value& entry, const AtlasRegion& region,
                                                        std::size_t slotBone) {
    const std::string type = _reader.text(entry, "type", "region");
    if (type == "region") {
        return readRegion(entry, region, slotBone);
    }
    if (type == "mesh") {
        return readMesh(entry, region);
    }
    if (type == "weightedmesh") {
        return readWeightedMesh(entry, region);
    }
    _reader.fail("unknown type \"" + type + '"');
    return nullptr;
}

std::unique_ptr<Attachment> AttachmentReader::readRegion(const Value& entry, const AtlasRegion& region,
                                                         std::size_t slotBone) {
    const Size size{_reader.number(entry, "width", region.untrimmedSize.width),
                    _reader.number(entry, "height", region.untrimmedSize.height)};
    _reader.expect(size.width > 0 && size.height > 0, "the width and height must be above 0");
    // Built for a bending picture as well, because `Bend::weigh` takes the resting shape of its
    // grid from it.
    auto flat = std::make_unique<RegionAttachment>(region, _reader.placement(entry), size);
    if (entry["bend"].isNull()) {
        return flat;
    }
    const Bend bend = readBend(entry, size);
    // Weighing relies on a chain of two or more bones and on links that have a length, so it must
    // wait until the reader is known to be sound.
    return _reader.isSound() ? bend.weigh(region, *flat, slotBone, _rest) : nullptr;
}

Bend AttachmentReader::readBend(const Value& entry, Size size) {
    Bend bend;
    for (const Value& name : _reader.list(entry["bend"])) {
        bend.chain.push_back(_bones.require(_reader, name.asString()));
    }
    _reader.expect(bend.chain.size() >= 2, "\"bend\" needs at least two bones");
    // The first bone is no joint, so the links start at 1. For bones a, b and c, both rounds
    // measure from b to c; the distance from a to b is measured when the chain has just those two.
    for (std::size_t link = 1; link < bend.chain.size(); ++link) {
        _reader.expect(glm::length(bend.directionAt(link, _rest)) >= kShortestLink,
                       "two joints of \"bend\" lie in one place");
    }
    if (!entry["reach"].isNull()) {
        bend.reach = _reader.number(entry, "reach");
        _reader.expect(*bend.reach >= kShortestLink, "\"reach\" must be above 0");
    }
    const std::vector<Vec2> grid = readPairs(entry["grid"]);
    // Without a grid, the cells are at most 24 units a side until the limit of 64 cells is
    // reached: 100 by 50 gives 5 columns and 3 rows.
    const Vec2 cells =
        grid.empty() ? glm::min(glm::ceil(size.toVec2() / kCellSide), kMostCells) : grid.front();
    // A NaN is refused too, as it equals nothing. Fractions within the range pass and are cut off
    // below, so 2.5 columns become 2.
    _reader.expect(cells == glm::clamp(cells, 1.f, kMostCells), "\"grid\" needs two numbers from 1 to 64");
    bend.columns = static_cast<int>(cells.x);
    bend.rows = static_cast<int>(cells.y);
    return bend;
}

template <class Mesh>
std::unique_ptr<Mesh> AttachmentReader::readTriangles(const Value& entry, const AtlasRegion& region) {
    std::vector<Vec2> points = readPairs(entry["uvs"]);
    _reader.expect(points.size() <= kMostVertices, "too many vertices");
    std::vector<std::uint16_t> triangles;
    for (const float number : _reader.numbers(entry["triangles"])) {
        const std::size_t vertex =
            toIndex(number, points.size(), "a triangle names a vertex that is not there");
        triangles.push_back(static_cast<std::uint16_t>(vertex));
    }
    _reader.expect(!triangles.empty() && triangles.size() % 3 == 0, "\"triangles\" needs three numbers each");
    return std::make_unique<Mesh>(region, std::move(points), std::move(triangles));
}

std::unique_ptr<Attachment> AttachmentReader::readMesh(const Value& entry, const AtlasRegion& region) {
    auto mesh = readTriangles<MeshAttachment>(entry, region);
    const std::vector<Vec2> positions = readPairs(entry["vertices"]);
    // With lists of different lengths, the loop could write past the mesh's vertices, so it is
    // skipped.
    if (_reader.expect(positions.size() == mesh->uvs.size(), "\"vertices\" and \"uvs\" differ in length")) {
        for (std::size_t vertex = 0; vertex < positions.size(); ++vertex) {
            mesh->renderData.vertices[vertex].position = positions[vertex];
        }
    }
    return mesh;
}

std::unique_ptr<Attachment> AttachmentReader::readWeightedMesh(const Value& entry,
                                                               const AtlasRegion& region) {
    auto mesh = readTriangles<WeightedMeshAttachment>(entry, region);
    const std::vector<float> numbers = _reader.numbers(entry["vertices"]);
    std::size_t vertex = 0;
    // Each vertex is a count followed by that many pulls of four numbers, so `next` moves on by a
    // varying amount while `vertex` goes up by one.
    for (std::size_t next = 0; next < numbers.size() && _reader.isSound(); ++vertex) {
        // The whole pulls that fit behind the count. With 9 numbers and `next` at 0, that is (9 -
        // 0 - 1) / 4 = 2, so counts up to 2 pass and the reads below stay inside the list. A
        // refused count becomes 0, and the loop ends.
        const std::size_t pullsLeft = (numbers.size() - next - 1) / kNumbersPerPull;
        const std::size_t count = toIndex(numbers[next++], pullsLeft + 1, "\"vertices\" is cut off");
        _reader.expect(count > 0, "a vertex needs a bone");
        for (std::size_t pull = 0; pull < count; ++pull, next += kNumbersPerPull) {
            const std::size_t bone =
                toIndex(numbers[next], _bones.size(), "a vertex names a bone that is not there");
            mesh->pulls.push_back({vertex, bone, {numbers[next + 1], numbers[next + 2]}, numbers[next + 3]});
        }
    }
    // Drawing uses `pull.vertex` as an index without a check, so more vertices here than in "uvs"
    // must not pass.
    _reader.expect(vertex == mesh->uvs.size(), "\"vertices\" and \"uvs\" differ in their number of vertices");
    return mesh;
}

std::vector<Vec2> AttachmentReader::readPairs(const Value& list) {
    const std::vector<float> numbers = _reader.numbers(list);
    _reader.expect(numbers.size() % 2 == 0, "expected numbers in pairs");
    std::vector<Vec2> pairs;
    // The bound leaves out an odd number at the end, which has been noted as a fault but has no
    // partner to read.
    for (std::size_t first = 0; first + 1 < numbers.size(); first += 2) {
        pairs.emplace_back(numbers[first], numbers[first + 1]);
    }
    return pairs;
}

std::size_t AttachmentReader::toIndex(float number, std::size_t count, const char* fault) {
    // The range is tested before the cast, which is undefined for a float that does not fit. A NaN
    // fails the first comparison, and 2.5 fails because its floor is 2.
    const bool isIndex = number >= 0 && number < static_cast<float>(count) && number == std::floor(number);
    // The 0 after a fault lets the callers finish their loops.
    return _reader.expect(isIndex, fault) ? static_cast<std::size_t>(number) : 0;
}

} // namespace engine
