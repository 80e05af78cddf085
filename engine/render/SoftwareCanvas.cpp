/*
 * Redirects a window frame into an offscreen target before it is played back, and copies the
 * picture to the window afterwards. `divert` remembers the real destination in `_window` and
 * rewrites the one in the draw list; `present` uses what was remembered. A false result leaves the
 * list untouched, and the frame is then drawn straight to the window.
 */
#include "engine/render/SoftwareCanvas.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace engine {

namespace {

bool glStringStartsWith(GLenum name, std::string_view start) {
    // GL returns null when no context is current, which counts as no match.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text && std::string_view(text).starts_with(start);
}

// The context is asked to be version 2, and is free to be more.
bool canCopyFramebuffers() {
    // `glBlitFramebuffer`, which `present` needs, came with version 3.
    return glStringStartsWith(GL_VERSION, "OpenGL ES 3");
}

} // namespace

bool isSoftwareGl() {
    return glStringStartsWith(GL_RENDERER, "llvmpipe");
}

bool SoftwareCanvas::divert(DrawList& frame) {
    // A custom command is entitled to the real window.
    if (frame.usesStencil || !frame.commands.empty() || !isSoftwareGl() || !canCopyFramebuffers()) {
        return false;
    }
    _window = frame.destination;
    const PixelBox box = toPixelBox(_window.viewportInPixels);
    const Texture* texture = _target ? _target->getTexture() : nullptr;
    // The target is kept from frame to frame and replaced only when the viewport's size in pixels
    // changes.
    if (!texture || texture->getWidth() != box.width || texture->getHeight() != box.height) {
        _target = RenderTarget::create(box.width, box.height);
    }
    if (!_target) {
        return false;
    }
    frame.destination.target = _target;
    frame.destination.viewportInPixels = _target->getTexture()->getBounds();
    frame.destination.isUpsideDown = true;
    return true;
}

void SoftwareCanvas::present() {
    const PixelBox box = toPixelBox(_window.viewportInPixels);
    // A scissor left over from the drawing would cut both the clear and the copy.
    glDisable(GL_SCISSOR_TEST);
    // Only the drawing side is switched. The copy reads from the framebuffer still bound for
    // reading, so nothing may bind another one between the playback and this call.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (_window.hasBorders()) {
        const Color4F color = _window.clearColor.value_or(Color4F{});
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The source runs from `box.height` down to 0 and the destination upwards, which turns the
    // rows over.
    glBlitFramebuffer(0, box.height, box.width, 0, box.left, box.bottom, box.left + box.width,
                      box.bottom + box.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine
