/*
 * Plays a recorded DrawList through OpenGL ES. playBack() binds the destination, clears what needs
 * clearing, binds the vertices and goes through the batches in order. Each draw sets its own
 * shader, texture, blend, scissor and stencil, while the destination and vertex pointers are
 * shared by all draws and are bound again after every custom command.
 */
#include "engine/render/DrawList.h"

#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr GLuint kAllBits = ~0u;

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void setBox(decltype(glViewport) setter, const Rect& pixels) {
    const PixelBox box = toPixelBox(pixels);
    setter(box.left, box.bottom, box.width, box.height);
}

std::array<float, 16> projectionFor(const Destination& destination) {
    const Vec2 scale = 2.f / destination.sizeInPoints.toVec2();
    const float up = destination.isUpsideDown ? -1 : 1;
    // Column by column, with the shift in the last four values. At a width of 800 the scale is
    // 0.0025, so x = 0 lands on -1 and x = 800 on 1. Upside down, both the y scale and its shift
    // change sign, so y = 0 lands on 1 instead of -1.
    return {scale.x, 0, 0, 0, 0, scale.y * up, 0, 0, 0, 0, 1, 0, -1, -up, 0, 1};
}

void bindDestination(const DrawList& list) {
    if (RenderTarget* target = list.destination.target) {
        target->bind(list.usesStencil);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    setBox(glViewport, list.destination.viewportInPixels);
}

void bindVertices(const std::vector<Vertex>& vertices) {
    // front() on an empty vector is undefined.
    if (vertices.empty()) {
        return;
    }
    const Vertex& first = vertices.front();
    // With no buffer bound, the pointers below are addresses in the vector itself, so it must not
    // grow or go away before the draws are done.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(Shader::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Shader::TexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    // GL_TRUE maps the bytes from 0 to 255 onto 0 to 1.
    glVertexAttribPointer(Shader::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    for (const GLuint attribute : {Shader::Position, Shader::TexCoord, Shader::Color}) {
        glEnableVertexAttribArray(attribute);
    }
}

void setWritesColor(bool writes) {
    glColorMask(writes, writes, writes, writes);
}

void clear(const DrawList& list, bool viewportGetsCovered) {
    const Destination& destination = list.destination;
    // A covering batch fills the viewport but not the borders around it, so a destination with
    // borders is still cleared.
    const bool allGetsCovered = viewportGetsCovered && !destination.hasBorders();

    GLbitfield buffers = list.usesStencil ? GL_STENCIL_BUFFER_BIT : 0;
    if (const auto& color = destination.clearColor; color && !allGetsCovered) {
        glClearColor(color->r, color->g, color->b, color->a);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    if (buffers != 0) {
        // glClear obeys the scissor and the colour mask, and both may be left over from an earlier
        // batch.
        glDisable(GL_SCISSOR_TEST);
        setWritesColor(true);
        glClear(buffers);
    }
}

void applyBlend(Blend blend) {
    // One and Zero just write the drawn pixel, which is what GL does with blending off.
    setEnabled(GL_BLEND, blend != kBlendReplace);
    glBlendFunc(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination));
}

void applyScissor(const Rect& points, const Destination& destination) {
    const bool clips = points != Rect({}, destination.sizeInPoints);
    setEnabled(GL_SCISSOR_TEST, clips);
    if (clips) {
        setBox(glScissor, destination.pointsToPixels().apply(points));
    }
}

void applyStencil(StencilState stencil) {
    using enum StencilState::Mode;
    setEnabled(GL_STENCIL_TEST, stencil.mode != Off);
    // Batches that write the stencil only shape the mask and leave the colours alone.
    setWritesColor(!stencil.writes());
    if (stencil.mode != Off) {
        // GL_LESS passes where the level is below the stored value. At level 1, Raise turns a
        // stored 1 into 2, and Lower turns a 2 back into 1, so masks can nest.
        glStencilFunc(stencil.mode == Lower ? GL_LESS : GL_EQUAL, stencil.level, kAllBits);
        const GLenum change = stencil.mode == Raise ? GL_INCR : GL_REPLACE;
        glStencilOp(GL_KEEP, GL_KEEP, stencil.writes() ? change : GL_KEEP);
    }
}

void draw(const DrawList& list, const Batch& batch) {
    const DrawState& state = batch.state;
    state.shader->use(projectionFor(list.destination), list.uniforms.data() + state.firstUniform);
    Texture::bind(state.texture, batch.isOnPixelGrid);
    applyBlend(state.blend);
    applyScissor(state.scissor, list.destination);
    applyStencil(state.stencil);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex),
                 static_cast<GLsizei>(batch.vertexCount));
}

void runCommand(const DrawList& list, const Batch& batch) {
    applyScissor(batch.state.scissor, list.destination);
    applyStencil(batch.state.stencil);
    // Scissor and stencil are set beforehand, so that the command is clipped and masked like a
    // draw in its place.
    list.commands[*batch.command]();

    // There is no telling what the command has changed.
    glActiveTexture(GL_TEXTURE0);
    bindDestination(list);
    bindVertices(list.vertices);
}

} // namespace

Affine Destination::pointsToPixels() const {
    const Affine upright = Affine::translation(viewportInPixels.origin) *
                           Affine::scaling(viewportInPixels.size.toVec2() / sizeInPoints.toVec2());
    // The flip is applied first, in points: y = 0 becomes the full height, then scaling and
    // shifting follow.
    return isUpsideDown ? upright * Affine{1, 0, 0, -1, 0, sizeInPoints.height} : upright;
}

PixelBox toPixelBox(const Rect& pixels) {
    const auto nearest = [](float edge) { return static_cast<int>(std::lround(edge)); };
    const int left = nearest(pixels.minX());
    const int bottom = nearest(pixels.minY());
    // Edges are rounded, not sizes, so that neighbours meet without gap or overlap. A box from
    // 10.4 to 20.6 becomes 10 to 21, and the next one starts at 21.
    return {left, bottom, nearest(pixels.maxX()) - left, nearest(pixels.maxY()) - bottom};
}

int playBack(const DrawList& list) {
    // Searched from the back, since the last batch that covers everything hides all draws before
    // it.
    const auto lastCover = std::find_if(list.batches.rbegin(), list.batches.rend(),
                                        [](const Batch& batch) { return batch.coversAll; });
    const bool isCovered = lastCover != list.batches.rend();
    const Batch* firstSeen = isCovered ? &*lastCover : list.batches.data();

    bindDestination(list);
    clear(list, isCovered);
    bindVertices(list.vertices);

    int drawCalls = 0;
    for (const Batch& batch : list.batches) {
        // Commands run even when covered, as they may do more than draw. They are not part of the
        // returned count.
        if (batch.command) {
            runCommand(list, batch);
        } else if (&batch >= firstSeen) {
            draw(list, batch);
            ++drawCalls;
        }
    }
    return drawCalls;
}

} // namespace engine
