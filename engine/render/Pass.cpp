/*
 * Turns drawing requests into a DrawList: triangles are moved to world points, dropped when they
 * cannot be seen, and appended to one vertex array, where neighbours of equal state share a batch.
 * The drawing methods append vertices first; addBatch then claims them or takes them back. The
 * current clip, a scissor rectangle and a stencil state, is copied into the batches, and scissors
 * and masks save what they replace. A recording runs from begin to end, and a mask from beginMask
 * through beginMasked to endMasked, as each step uses what the one before it stored.
 */
#include "engine/render/Pass.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {

using StencilMode = StencilState::Mode;

constexpr std::size_t kVerticesPerQuad = 4;
// Both triangles share the diagonal from corner 0 to corner 2, so four corners become six
// vertices.
constexpr std::array<std::size_t, 6> kTrianglesOfQuad{0, 1, 2, 0, 2, 3};

bool keepsWhatIsUnderTransparent(Blend blend) {
    using enum BlendFactor;
    // A source that is zero in every channel adds nothing and makes each of these factors 1, so
    // the pixel beneath stays as it was.
    return blend.destination == OneMinusSourceAlpha || blend.destination == One ||
           blend.destination == OneMinusSourceColor;
}

bool hidesWhatIsUnderOpaque(Blend blend) {
    using enum BlendFactor;
    // At alpha 1 the source factor is 1 and the destination factor 0, which leaves just the source
    // colour.
    return (blend.source == One || blend.source == SourceAlpha) && blend.destination == OneMinusSourceAlpha;
}

/// Blending reads the pixels beneath, which is wasted when they cannot show.
Blend cheapestBlend(const Material& material, bool hasOpaqueColors) {
    // What a custom program puts out cannot be told from the texture and the vertex colours, so
    // its blend stays.
    const bool isOpaque =
        hasOpaqueColors && !material.program && (!material.texture || material.texture->isOpaque());
    return isOpaque && hidesWhatIsUnderOpaque(material.blend) ? kBlendReplace : material.blend;
}

/// Shrinks a patch to its part inside the ink. False when nothing is left.
bool trimToInk(Patch& patch, const Rect& ink) {
    const Rect whole = patch.texels;
    const Rect kept = whole.intersection(ink);
    if (kept.isEmpty()) {
        return false;
    }
    const Vec2 pointsPerTexel = patch.area.size.toVec2() / whole.size.toVec2();
    // The texels' greatest y is shown at the area's least y, so what is cut there moves the origin
    // unless the patch is flipped. In x, take 100 texels shown on 200 points, with ink from 10 to
    // 70: the origin moves by 10 * 2 = 20 points, or by 30 * 2 = 60 when flipped, and the width
    // becomes 120.
    const Vec2 cutOff(patch.flippedX ? whole.maxX() - kept.maxX() : kept.minX() - whole.minX(),
                      patch.flippedY ? kept.minY() - whole.minY() : whole.maxY() - kept.maxY());
    const Vec2 size = kept.size.toVec2() * pointsPerTexel;
    patch.area = {patch.area.origin + cutOff * pointsPerTexel, {size.x, size.y}};
    patch.texels = kept;
    return true;
}

bool isWhole(Vec2 numbers) {
    // About 0.002, so 2.001 passes for whole and 2.01 does not.
    constexpr float kUnseenError = 1.f / 512;
    const Vec2 error = glm::abs(numbers - glm::round(numbers));
    return error.x < kUnseenError && error.y < kUnseenError;
}

/// Of an upright patch that covers `pixels`.
bool isOnPixelGrid(const Patch& patch, const Rect& pixels) {
    const Vec2 stretch = pixels.size.toVec2() - patch.texels.size.toVec2();
    // A stretch of 2 pixels is a whole number too, but spreads the texels, so it must also round
    // to 0.
    return glm::round(stretch) == Vec2(0) && isWhole(stretch) && isWhole(pixels.origin) &&
           isWhole(patch.texels.origin) && isWhole(patch.texels.size.toVec2());
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
}

/// Cuts an upright patch's vertices down to `bounds`. GL would cut a large one into a fan of triangles, which
/// software GL draws several times more slowly than a rectangle.
void cropTo(const Rect& bounds, std::span<Vertex> patch) {
    const Vertex& corner = patch[0];
    const Vertex& opposite = patch[2];
    // Worked out before the loop, which moves the two vertices it reads. A patch from x = -100 to
    // 300 with the full texture has 0.0025 per point; cropping its left edge to 0 moves that
    // edge's coordinate to 0.25.
    const Vec2 texturePerPoint =
        (opposite.texCoord - corner.texCoord) / (opposite.position - corner.position);
    for (Vertex& vertex : patch) {
        const Vec2 inside = glm::clamp(vertex.position, bounds.origin, Vec2(bounds.maxX(), bounds.maxY()));
        vertex.texCoord += (inside - vertex.position) * texturePerPoint;
        vertex.position = inside;
    }
}

/// `margin` is added on every side.
Rect boundsOf(std::span<const Vertex> vertices, float margin) {
    // Without vertices not even the margin is added, so an empty mesh has no size.
    if (vertices.empty()) {
        return {};
    }
    Vec2 least = vertices.front().position;
    Vec2 most = least;
    for (const Vertex& vertex : vertices) {
        least = glm::min(least, vertex.position);
        most = glm::max(most, vertex.position);
    }
    const Vec2 size = most - least + 2 * margin;
    return {least - margin, {size.x, size.y}};
}

} // namespace

void Pass::begin(const Destination& destination) {
    _list.destination = destination;
    _list.batches.clear();
    _list.vertices.clear();
    _list.uniforms.clear();
    _list.commands.clear();
    _list.usesStencil = false;
    _pointsToPixels = destination.pointsToPixels();
    // Relies on the destination stored above, whose size is the whole area.
    _clip = {getWholeArea(), {}};
    _outerScissors.clear();
    _masks.clear();
}

DrawList& Pass::end() {
    sortByGlobalZ(0);
    // A batch can still lose isUntinted while it grows, so the cheaper shader is chosen only once
    // recording is over.
    for (Batch& batch : _list.batches) {
        if (batch.isUntinted && batch.state.texture && _programs.untinted()) {
            batch.state.shader = &_programs.untinted()->getShader();
        }
    }
    return _list;
}

void Pass::drawPatch(const Material& material, Patch patch, const Affine& toWorld) {
    if (ignoresTransparentPixels(material)) {
        // While the stencil is written, a transparent colour is no reason to drop a patch, since
        // its pixels may still change the stencil.
        const bool isFadedOut = patch.color == kTransparent && !_clip.stencil.writes();
        if (isFadedOut || (material.texture && !trimToInk(patch, material.texture->getInkBounds()))) {
            return;
        }
    }
    const Rect worldRect = toWorld.apply(patch.area);
    if (!isInView(worldRect)) {
        return;
    }
    const std::size_t firstVertex = _list.vertices.size();
    addPatchVertices(material.texture, patch, toWorld);
    // With b and c at zero the patch stays an upright rectangle, which cropTo, isOnPixelGrid and
    // coversAll all depend on. A custom program may do other things with the vertices, so it does
    // not count as plain.
    const bool isPlain = !material.program && toWorld.b == 0 && toWorld.c == 0;
    if (isPlain && !encloses(getWholeArea(), worldRect)) {
        cropTo(getWholeArea(), std::span(_list.vertices).subspan(firstVertex));
    }
    Batch* batch =
        addBatch(material, firstVertex,
                 {.hasOpaqueColors = patch.color.a == kOpaque,
                  .isUntinted = patch.color == withAlpha(kWhite),
                  .isOnPixelGrid = isPlain && isOnPixelGrid(patch, _pointsToPixels.apply(worldRect))});

    const bool isUnclipped = _masks.empty() && _outerScissors.empty();
    // The batch is null when there was no program to draw with. It may hold earlier patches as
    // well, but one that covers the pass is enough to mark it.
    if (batch && batch->state.blend == kBlendReplace && isPlain && isUnclipped &&
        encloses(worldRect, getWholeArea())) {
        batch->coversAll = true;
    }
}

void Pass::addPatchVertices(const Texture* texture, const Patch& patch, const Affine& toWorld) {
    // Without a texture, dividing by 1 just keeps the unused coordinates finite.
    const Vec2 textureSize = texture ? texture->getSize().toVec2() : Vec2(1);
    Vec2 topLeft = patch.texels.origin / textureSize;
    Vec2 bottomRight = (patch.texels.origin + patch.texels.size.toVec2()) / textureSize;
    if (patch.flippedX) {
        std::swap(topLeft.x, bottomRight.x);
    }
    if (patch.flippedY) {
        std::swap(topLeft.y, bottomRight.y);
    }

    const Rect& area = patch.area;
    const Vertex corners[kVerticesPerQuad]{
        {toWorld.apply(Vec2(area.minX(), area.minY())), {topLeft.x, bottomRight.y}, patch.color},
        {toWorld.apply(Vec2(area.maxX(), area.minY())), bottomRight, patch.color},
        {toWorld.apply(Vec2(area.maxX(), area.maxY())), {bottomRight.x, topLeft.y}, patch.color},
        {toWorld.apply(Vec2(area.minX(), area.maxY())), topLeft, patch.color},
    };
    for (const std::size_t corner : kTrianglesOfQuad) {
        _list.vertices.push_back(corners[corner]);
    }
}

void Pass::drawQuads(const Material& material, std::span<const Vertex> vertices, const Affine& toWorld) {
    const std::size_t firstVertex = _list.vertices.size();
    // An incomplete quad at the end is left out: 6 vertices give one quad, and the last 2 are
    // ignored.
    for (std::size_t quad = 0; quad + kVerticesPerQuad <= vertices.size(); quad += kVerticesPerQuad) {
        for (const std::size_t corner : kTrianglesOfQuad) {
            _list.vertices.push_back(vertices[quad + corner]);
        }
    }
    addMesh(material, firstVertex, toWorld);
}

void Pass::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                         std::span<const std::uint16_t> indices, const Affine& toWorld) {
    const auto isInRange = [&vertices](std::uint16_t index) { return index < vertices.size(); };
    // Checked before anything is appended, so a refused mesh leaves the list as it was.
    if (!logAssert(indices.size() % 3 == 0 && std::ranges::all_of(indices, isInRange),
                   "Triangle indices must come in threes and name existing vertices")) {
        return;
    }
    const std::size_t firstVertex = _list.vertices.size();
    for (const std::uint16_t index : indices) {
        _list.vertices.push_back(vertices[index]);
    }
    addMesh(material, firstVertex, toWorld);
}

/// Takes the newest vertices, which are still in their node's space.
void Pass::addMesh(const Material& material, std::size_t firstVertex, const Affine& toWorld) {
    const auto mesh = std::span(_list.vertices).subspan(firstVertex);
    Traits traits;
    // Starts true where transparent pixels do not matter; a single vertex of another colour clears
    // it.
    bool isFadedOut = !_clip.stencil.writes() && ignoresTransparentPixels(material);
    for (Vertex& vertex : mesh) {
        vertex.position = toWorld.apply(vertex.position);
        traits.hasOpaqueColors &= vertex.color.a == kOpaque;
        traits.isUntinted &= vertex.color == withAlpha(kWhite);
        isFadedOut &= vertex.color == kTransparent;
    }
    // The bounds are in world points only because the loop has moved the vertices.
    if (isFadedOut || !isInView(boundsOf(mesh, 0))) {
        _list.vertices.resize(firstVertex);
        return;
    }
    addBatch(material, firstVertex, traits);
}

/// Gives the newest vertices to the last batch if it is drawn the same way, else to a new one.
Batch* Pass::addBatch(const Material& material, std::size_t firstVertex, const Traits& traits) {
    const Program* program = chooseProgram(material);
    if (!program) {
        _list.vertices.resize(firstVertex);
        return nullptr;
    }
    const DrawState state{.shader = &program->getShader(),
                          .firstUniform = storeUniforms(*program),
                          .texture = material.texture,
                          .blend = cheapestBlend(material, traits.hasOpaqueColors),
                          .scissor = _clip.bounds,
                          .stencil = _clip.stencil};

    std::vector<Batch>& batches = _list.batches;
    // A batch can grow only over vertices that directly follow its own: one that starts at 12 with
    // 6 vertices takes more from 18. After endMasked has sorted, the last batch may not be the one
    // that owns the newest vertices. A command is not joined either, as its shader is null.
    if (batches.empty() || batches.back().state != state || batches.back().globalZ != material.globalZ ||
        batches.back().firstVertex + batches.back().vertexCount != firstVertex) {
        batches.push_back({.state = state, .globalZ = material.globalZ, .firstVertex = firstVertex});
    }
    Batch& batch = batches.back();
    batch.vertexCount = _list.vertices.size() - batch.firstVertex;
    // One tinted addition settles it for the whole batch. Custom programs and stencil writes count
    // as tinted, so that end does not replace their shader.
    batch.isUntinted &= traits.isUntinted && !material.program && !_clip.stencil.writes();
    batch.isOnPixelGrid &= traits.isOnPixelGrid;
    return &batch;
}

void Pass::addCommand(std::function<void()> command, float globalZ) {
    // The index is the number of commands before this one is stored, so the batch has to be added
    // first.
    _list.batches.push_back({.state = {.scissor = _clip.bounds, .stencil = _clip.stencil},
                             .globalZ = globalZ,
                             .command = _list.commands.size()});
    _list.commands.push_back(std::move(command));
}

bool Pass::ignoresTransparentPixels(const Material& material) const {
    if (_clip.stencil.writes()) {
        // From a threshold of 1 on, chooseProgram takes the flat program, for which the whole
        // shape counts, so nothing may be trimmed from it.
        return _masks.back().alphaThreshold >= 0 && _masks.back().alphaThreshold < 1;
    }
    return !material.program && keepsWhatIsUnderTransparent(material.blend);
}

const Program* Pass::chooseProgram(const Material& material) {
    if (_clip.stencil.writes()) {
        const float threshold = _masks.back().alphaThreshold;
        return material.texture && threshold < 1 ? _programs.alphaTested(threshold) : _programs.flat();
    }
    if (material.program) {
        return material.program;
    }
    return material.texture ? _programs.textured() : _programs.flat();
}

/// Values that equal the last ones stored share their place, which lets their batches join.
std::size_t Pass::storeUniforms(const Program& program) {
    const auto values = program.getValues();
    std::vector<UniformValue>& stored = _list.uniforms;
    if (values.empty()) {
        return 0;
    }
    // Only the tail is compared. With 9 values stored, 3 that equal the last 3 get place 6 again;
    // 3 others are appended and get place 9.
    if (stored.size() < values.size() || !std::ranges::equal(values, std::span(stored).last(values.size()))) {
        stored.insert(stored.end(), values.begin(), values.end());
    }
    return stored.size() - values.size();
}

void Pass::sortByGlobalZ(std::size_t firstBatch) {
    const auto batches = std::span(_list.batches).subspan(firstBatch);
    if (std::ranges::is_sorted(batches, {}, &Batch::globalZ)) {
        return;
    }
    // A stable sort would allocate.
    for (std::size_t index = 0; index < batches.size(); ++index) {
        // Numbered afresh at each sort, so that the order an earlier sort of a mask's content
        // settled is kept among equals.
        batches[index].sequence = index;
    }
    std::ranges::sort(batches, {},
                      [](const Batch& batch) { return std::pair(batch.globalZ, batch.sequence); });
}

bool Pass::isInView(const Rect& worldRect) const {
    return !worldRect.intersection(_clip.bounds).isEmpty();
}

float Pass::getPixelsPerPoint() const {
    const Destination& destination = _list.destination;
    const float points = destination.sizeInPoints.width;
    // 1600 pixels across 800 points give 2. A destination without width gives 1 instead of
    // dividing by zero.
    return points > 0 ? destination.viewportInPixels.size.width / points : 1;
}

void Pass::pushScissor(const Rect& worldRect) {
    _outerScissors.push_back(_clip.bounds);
    // Intersecting means that a nested scissor can shrink the visible area but not widen it.
    _clip.bounds = _clip.bounds.intersection(worldRect);
}

void Pass::popScissor() {
    if (logAssert(!_outerScissors.empty(), "There is no scissor to pop")) {
        _clip.bounds = _outerScissors.back();
        _outerScissors.pop_back();
    }
}

// The content is drawn one stencil level above its surroundings. A plain mask raises its own pixels to
// that level; an inverted one raises all, then lowers its own.
void Pass::beginMask(float alphaThreshold, bool inverted, float globalZ) {
    const std::uint8_t level = _clip.stencil.level;
    // Pushed before any drawing, because choosing a program while the stencil is written reads the
    // top mask. The first batch is noted before the fill, so that endMasked gives the fill the
    // mask's z too.
    _masks.push_back({.alphaThreshold = alphaThreshold,
                      .inverted = inverted,
                      .globalZ = globalZ,
                      .outside = _clip,
                      .firstVertex = _list.vertices.size(),
                      .firstBatch = _list.batches.size(),
                      .firstContentBatch = _list.batches.size()});
    _list.usesStencil = true;
    // From level 0, the fill takes every pixel to 1 and the mask's triangles take theirs back to
    // 0, so the content shows where 1 is left.
    if (inverted) {
        fillStencil({StencilMode::Raise, level});
    }
    _clip.stencil = {inverted ? StencilMode::Lower : StencilMode::Raise, level};
}

void Pass::beginMasked() {
    if (!logAssert(!_masks.empty(), "There is no mask to draw through")) {
        return;
    }
    Mask& mask = _masks.back();
    mask.firstContentBatch = _list.batches.size();
    _clip.stencil = {StencilMode::Test, static_cast<std::uint8_t>(mask.outside.stencil.level + 1)};

    // Nothing shows beyond the mask's triangles. The margin keeps rounding from leaving a pixel out.
    constexpr float kMargin = 1;
    // The vertices of an inverted mask include the fill, so its content is not narrowed to the
    // mask's own triangles.
    const auto maskVertices = std::span(_list.vertices).subspan(mask.firstVertex);
    _clip.bounds = _clip.bounds.intersection(boundsOf(maskVertices, kMargin));
}

void Pass::endMasked() {
    if (!logAssert(!_masks.empty(), "There is no mask to end")) {
        return;
    }
    const Mask mask = _masks.back();
    // Only the content is sorted, as the mask's batches must stay ahead of it. The fill that
    // lowers the stencil comes after the sort, or its z of 0 could put it before content with a
    // higher one.
    sortByGlobalZ(mask.firstContentBatch);
    fillStencil({StencilMode::Lower, mask.outside.stencil.level});

    // With one z, no later sort can tear the mask and its content apart.
    for (Batch& batch : std::span(_list.batches).subspan(mask.firstBatch)) {
        batch.globalZ = mask.globalZ;
    }
    // Scissors pushed inside the mask must be popped by now, since their entries in _outerScissors
    // are not removed here.
    _clip = mask.outside;
    _masks.pop_back();
}

// Leaves the given stencil state in place, and both callers replace it afterwards. The mask must
// still be on the stack, as drawPatch looks at it.
void Pass::fillStencil(StencilState stencil) {
    _clip.stencil = stencil;
    drawPatch({}, {.area = getWholeArea()}, {});
}

} // namespace engine
