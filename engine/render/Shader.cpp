/*
 * Builds a GL program from two sources, records which uniforms it has, and sets them all when the
 * program is put to use. `init` must succeed before anything else is called. The order in which
 * `listUniforms` finds the uniforms is the contract between the other methods: `findUniform`
 * returns an index into it, and `use` reads its values in the same order.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

namespace {

constexpr const char* kProjectionUniform = "u_projection";
constexpr std::string_view kTextureUniform = "u_texture";

/// Room for a uniform's name or the start of a compiler's report.
using Text = std::array<char, 1024>;

bool attachStage(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.empty() ? "" : source.data();
    // The length is passed along because a string view need not end in a zero.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        Text report{};
        glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
        logError("A %s shader does not compile: %s", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                 report.data());
    }
    // While the shader is attached, GL only marks it for deletion and frees it along with the
    // program. One that failed to compile goes at once.
    glDeleteShader(shader);
    return compiled;
}

bool link(GLuint program) {
    // Locations bound by name take effect at the next link, so these calls must come before it.
    glBindAttribLocation(program, Shader::Position, "a_position");
    glBindAttribLocation(program, Shader::TexCoord, "a_texCoord");
    glBindAttribLocation(program, Shader::Color, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Text report{};
        glGetProgramInfoLog(program, report.size(), nullptr, report.data());
        logError("A shader program does not link: %s", report.data());
    }
    return linked;
}

void bindSampler(GLint location, GLint unit, const Texture* texture) {
    // A sampler uniform holds the number of a texture unit, not a texture. The unit is made active
    // before `Texture::bind`, which acts on the active one, and unit 0 is made active again
    // because code elsewhere binds without choosing a unit.
    glUniform1i(location, unit);
    glActiveTexture(GL_TEXTURE0 + unit);
    Texture::bind(texture);
    glActiveTexture(GL_TEXTURE0);
}

void uploadNumbers(GLint location, GLenum type, const float* numbers) {
    switch (type) {
    case GL_INT:
    case GL_BOOL:
        // Integers and booleans travel as floats too and are cut towards zero, so 2.9 arrives as
        // 2.
        return glUniform1i(location, static_cast<GLint>(*numbers));
    case GL_FLOAT:
        return glUniform1fv(location, 1, numbers);
    case GL_FLOAT_VEC2:
        return glUniform2fv(location, 1, numbers);
    case GL_FLOAT_VEC3:
        return glUniform3fv(location, 1, numbers);
    case GL_FLOAT_VEC4:
        return glUniform4fv(location, 1, numbers);
    default:
        return;
    }
}

} // namespace

Shader::~Shader() {
    glDeleteProgram(_glName);
}

bool Shader::init(std::string_view vertexSource, std::string_view fragmentSource) {
    _glName = glCreateProgram();
    // Stops at the first failure. The program name is kept even then, and the destructor deletes
    // it.
    if (!attachStage(_glName, GL_VERTEX_SHADER, vertexSource) ||
        !attachStage(_glName, GL_FRAGMENT_SHADER, fragmentSource) || !link(_glName)) {
        return false;
    }
    _projectionLocation = glGetUniformLocation(_glName, kProjectionUniform);
    listUniforms();
    return true;
}

// GL reports only active uniforms. One that is declared but has no effect on the result may be
// missing here, and `findUniform` then gives -1 for it.
void Shader::listUniforms() {
    GLint count = 0;
    glGetProgramiv(_glName, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        Text text{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_glName, index, text.size(), nullptr, &size, &type, text.data());
        if (const std::string name = text.data(); name != kProjectionUniform && name != kTextureUniform) {
            _uniforms.push_back({name, glGetUniformLocation(_glName, name.c_str()), type});
        }
    }
}

int Shader::findUniform(std::string_view name) const {
    const auto found = std::ranges::find(_uniforms, name, &Uniform::name);
    return found == _uniforms.end() ? -1 : static_cast<int>(found - _uniforms.begin());
}

void Shader::use(const std::array<float, 16>& projection, const UniformValue* values) const {
    // The uniform calls below act on the current program, so this must come first.
    glUseProgram(_glName);
    glUniformMatrix4fv(_projectionLocation, 1, GL_FALSE, projection.data());

    // Unit 0 belongs to the drawn texture.
    GLint nextUnit = 1;
    for (const Uniform& uniform : _uniforms) {
        // Every value is sent on each use, because programs that share this shader would otherwise
        // see each other's values. With a sampler, a float and another sampler listed, the
        // textures go to units 1 and 2, and the float takes no unit.
        const UniformValue& value = *values++;
        if (uniform.type == GL_SAMPLER_2D) {
            bindSampler(uniform.location, nextUnit++, value.texture);
        } else {
            uploadNumbers(uniform.location, uniform.type, value.numbers.data());
        }
    }
}

} // namespace engine
