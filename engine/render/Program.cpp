/*
 * Gives each Program its own uniform values on top of a shader that others may share. Setters find
 * a uniform's index by name and fill the slot there, and Pass copies the values when it queues a
 * draw.
 */
#include "engine/render/Program.h"

#include "engine/render/ProgramCache.h"

namespace engine {

const std::string_view kStandardVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

Program* Program::create(std::string_view vertexSource, std::string_view fragmentSource) {
    Shader* shader = programs().shaderFor(vertexSource, fragmentSource);
    return shader ? make<Program>(*shader) : nullptr;
}

// One slot per uniform in both lists, so an index that findUniform returns fits either.
Program::Program(Shader& shader)
    : _shader(&shader), _values(shader.getUniformCount()), _heldTextures(shader.getUniformCount()) {}

void Program::setInt(std::string_view name, int value) {
    // Integers are kept as floats, which are exact up to 16777216.
    setNumbers(name, {static_cast<float>(value)});
}

void Program::setFloat(std::string_view name, float value) {
    setNumbers(name, {value});
}

void Program::setVec2(std::string_view name, Vec2 value) {
    setNumbers(name, {value.x, value.y});
}

void Program::setVec4(std::string_view name, Color4F value) {
    setNumbers(name, {value.r, value.g, value.b, value.a});
}

void Program::setTexture(std::string_view name, Texture* texture) {
    if (const int index = _shader->findUniform(name); index >= 0) {
        _values[index].texture = texture;
        // The handle in the same slot keeps the texture alive while the value refers to it;
        // setting another releases it.
        _heldTextures[index] = texture;
    }
}

void Program::setNumbers(std::string_view name, const std::array<float, 4>& numbers) {
    if (const int index = _shader->findUniform(name); index >= 0) {
        _values[index].numbers = numbers;
    }
}

} // namespace engine
