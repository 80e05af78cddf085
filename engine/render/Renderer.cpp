/*
 * Keeps a stack of passes and forwards drawing, clipping and masking to the topmost one. Ending a
 * pass yields a draw list, which is played back to GL at once and whose draw calls are added up.
 * Within a frame, the frame's own pass is the lowest and render targets stack above it; targets
 * may also be begun between frames. Drawing without an open pass is dropped silently.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Pass.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/TextureCache.h"

#include <GLES2/gl2.h>

namespace engine {

Renderer::Renderer()
    : _programs(std::make_unique<BuiltInPrograms>()), _canvas(std::make_unique<SoftwareCanvas>()) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Rect& viewportInPixels, Size sizeInPoints) {
    logAssert(_openPasses == 0, "A render target was begun and not ended");
    // Passes left open are abandoned without being played back, so that the frame's pass is the
    // lowest again.
    _openPasses = 0;
    pushPass().begin({nullptr, viewportInPixels, sizeInPoints, Color4F{0, 0, 0, 1}});
}

void Renderer::endFrame() {
    // Targets that are still open get played back too, the innermost first and the frame after
    // them.
    while (currentPass()) {
        finishPass();
    }
    _drawCallsOfLastFrame = std::exchange(_drawCalls, 0);
}

void Renderer::beginTarget(RenderTarget& target, std::optional<Color4F> clearColor) {
    const Rect bounds = target.getTexture()->getBounds();
    pushPass().begin({&target, bounds, bounds.size, clearColor});
}

void Renderer::endTarget() {
    // Checking the kind of pass keeps a surplus call from ending the frame itself.
    if (logAssert(currentPass() && currentPass()->drawsIntoTarget(), "No render target was begun")) {
        finishPass();
    }
}

void Renderer::drawPatch(const Material& material, const Patch& patch, const Affine& toWorld) {
    if (Pass* pass = currentPass()) {
        pass->drawPatch(material, patch, toWorld);
    }
}

void Renderer::drawQuads(const Material& material, std::span<const Vertex> vertices, const Affine& toWorld) {
    if (Pass* pass = currentPass()) {
        pass->drawQuads(material, vertices, toWorld);
    }
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Affine& toWorld) {
    if (Pass* pass = currentPass()) {
        pass->drawTriangles(material, vertices, indices, toWorld);
    }
}

void Renderer::addCommand(std::function<void()> command, float globalZ) {
    if (Pass* pass = currentPass()) {
        pass->addCommand(std::move(command), globalZ);
    }
}

bool Renderer::isInView(const Rect& area, const Affine& toWorld) const {
    return currentPass() && currentPass()->isInView(toWorld.apply(area));
}

float Renderer::getPixelsPerPoint() const {
    return currentPass() ? currentPass()->getPixelsPerPoint() : 1;
}

void Renderer::pushScissor(const Rect& worldRect) {
    if (Pass* pass = currentPass()) {
        pass->pushScissor(worldRect);
    }
}

void Renderer::popScissor() {
    if (Pass* pass = currentPass()) {
        pass->popScissor();
    }
}

void Renderer::beginMask(float alphaThreshold, bool inverted, float globalZ) {
    if (Pass* pass = currentPass()) {
        pass->beginMask(alphaThreshold, inverted, globalZ);
    }
}

void Renderer::beginMasked() {
    if (Pass* pass = currentPass()) {
        pass->beginMasked();
    }
}

void Renderer::endMasked() {
    if (Pass* pass = currentPass()) {
        pass->endMasked();
    }
}

void Renderer::finish() {
    glFinish();
}

Image Renderer::readFrame(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return readBoundFramebuffer(width, height);
}

void Renderer::shutDown() {
    _openPasses = 0;
    _passes.clear();
    *_programs = {};
    *_canvas = {};
    textures().clear();
    programs().clear();
    // Comes last, after the passes, the canvas and the caches have let go of what they held.
    Object::drainPool();
}

Pass& Renderer::pushPass() {
    // `_openPasses` is also the index of the next pass to use. A target inside a frame brings the
    // vector to two passes, and the next frame with the same nesting adds none.
    if (_openPasses == _passes.size()) {
        _passes.push_back(std::make_unique<Pass>(*_programs));
    }
    return *_passes[_openPasses++];
}

void Renderer::finishPass() {
    DrawList& list = currentPass()->end();
    // Only a pass meant for the window can be diverted. This has to precede the playback, because
    // it changes the destination in the list.
    const bool isDiverted = !list.destination.target && _canvas->divert(list);
    _drawCalls += playBack(list);
    if (isDiverted) {
        _canvas->present();
    }
    // Closed only now, because `list` belongs to this pass, and `pushPass` would hand a closed one
    // out again.
    --_openPasses;
}

Pass* Renderer::currentPass() const {
    return _openPasses == 0 ? nullptr : _passes[_openPasses - 1].get();
}

Renderer& renderer() {
    // Never deleted, so no destructor runs at exit and calls GL when the context may be gone.
    static auto* const instance = new Renderer;
    return *instance;
}

} // namespace engine
