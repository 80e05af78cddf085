/*
 * Fills the whole frame with the same blended texture several times through plain GL, as a fixed
 * unit of work. The constructor builds the program and a frame-sized texture, and the destructor
 * deletes them, so a GL context must be current for both and for drawing. Drawing sets its own
 * state first, since the context is shared with the game.
 */
#include "game/Floor.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kLayers = 3;
constexpr GLuint kCornerAttribute = 0;
constexpr GLfloat kCorners[]{0, 0, 1, 0, 0, 1, 1, 1};
// In little-endian memory the bytes are 70 30 50 80, read as red, green, blue and alpha. No colour
// exceeds alpha, which suits the premultiplied blend in draw().
constexpr std::uint32_t kHalfClearPink = 0x80'50'30'70;

constexpr const char* kVertexShader = R"(
attribute vec2 corner;
varying vec2 texCoord;
void main() {
    texCoord = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform highp sampler2D picture;
varying vec2 texCoord;
void main() {
    gl_FragColor = texture2D(picture, texCoord);
})";

void attachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The program still holds the shader, so this only marks it, and GL frees it along with the
    // program.
    glDeleteShader(shader);
}

GLuint makeProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // A binding takes effect at the next link, so it has to come before glLinkProgram.
    glBindAttribLocation(program, kCornerAttribute, "corner");
    glLinkProgram(program);
    return program;
}

GLuint makeTexture(host::PixelSize size) {
    const std::vector pixels(static_cast<std::size_t>(size.width) * size.height, kHalfClearPink);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The default filter needs mipmaps. With level 0 alone the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace

Floor::Floor(host::PixelSize size) : _size(size), _program(makeProgram()), _texture(makeTexture(size)) {}

Floor::~Floor() {
    glDeleteTextures(1, &_texture);
    glDeleteProgram(_program);
}

void Floor::draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _size.width, _size.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    glUseProgram(_program);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glVertexAttribPointer(kCornerAttribute, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnableVertexAttribArray(kCornerAttribute);
    for (int layer = 0; layer < kLayers; ++layer) {
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    // Without this wait a caller's clock would stop once the commands are queued, not once they
    // are drawn.
    glFinish();
}
