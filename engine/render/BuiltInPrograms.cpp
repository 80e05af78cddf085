/*
 * Provides the stock fragment shaders, each joined to the standard vertex shader. The accessors
 * pass their own handle and source to compileOnce(), which fills the handle on first use and
 * returns the same program from then on.
 */
#include "engine/render/BuiltInPrograms.h"

namespace engine {

namespace {

// High precision is the cheap one: software GL takes its fast path for nothing less.

constexpr std::string_view kFlatShader = R"(
precision highp float;
varying vec4 v_fragmentColor;

void main() {
    gl_FragColor = v_fragmentColor;
}
)";

constexpr std::string_view kTexturedShader = R"(
precision highp float;
uniform highp sampler2D u_texture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor;
}
)";

constexpr std::string_view kUntintedShader = R"(
precision highp float;
uniform highp sampler2D u_texture;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

// Surviving pixels are plain white: what counts is which pixels are dropped, not their colour.
constexpr std::string_view kAlphaTestedShader = R"(
precision highp float;
uniform highp sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_texCoord;

void main() {
    if (texture2D(u_texture, v_texCoord).a <= u_threshold) {
        discard;
    }
    gl_FragColor = vec4(1.0);
}
)";

// The handle is taken by reference so that the new program stays in the caller's member. If none
// could be created the handle stays empty, and the next call tries again.
Program* compileOnce(Handle<Program>& program, std::string_view fragmentSource) {
    if (!program) {
        program = Program::create(kStandardVertexShader, fragmentSource);
    }
    return program;
}

} // namespace

const Program* BuiltInPrograms::flat() {
    return compileOnce(_flat, kFlatShader);
}

const Program* BuiltInPrograms::textured() {
    return compileOnce(_textured, kTexturedShader);
}

const Program* BuiltInPrograms::untinted() {
    return compileOnce(_untinted, kUntintedShader);
}

const Program* BuiltInPrograms::alphaTested(float threshold) {
    Program* program = compileOnce(_alphaTested, kAlphaTestedShader);
    // There is one program for all thresholds, so the value is set on every call, not just when
    // compiling.
    if (program) {
        program->setFloat("u_threshold", threshold);
    }
    return program;
}

} // namespace engine
