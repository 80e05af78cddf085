#pragma once

#include "engine/core/Object.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// The value of one uniform, in a form that can be copied into the draw queue.
struct UniformValue {
    std::array<float, 4> numbers{};
    const Texture* texture = nullptr;

    bool operator==(const UniformValue&) const = default;
};

/// Compiled and linked shader code. It has no state, so every `Program` of the same sources shares one.
class Shader : public Object {
public:
    /// Where the vertex attributes `a_position`, `a_texCoord` and `a_color` are bound.
    enum Attribute : unsigned { Position, TexCoord, Color };

    ~Shader() override;

    /// False, with the compiler's words in the log, when the sources are faulty.
    [[nodiscard]] bool init(std::string_view vertexSource, std::string_view fragmentSource);

    /// The uniforms other than `u_projection` and `u_texture`, which the renderer fills.
    std::size_t getUniformCount() const { return _uniforms.size(); }
    /// The uniform's index, or -1.
    int findUniform(std::string_view name) const;

    /// Makes the shader current. `values` holds one value for each uniform.
    void use(const std::array<float, 16>& projection, const UniformValue* values) const;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    void listUniforms();

    unsigned _glName = 0;
    int _projectionLocation = -1;
    std::vector<Uniform> _uniforms;
};

} // namespace engine
