#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// The standard vertex shader: `u_projection` times the position, which is in world points already.
/// It hands `v_fragmentColor` (vec4, premultiplied) and `v_texCoord` (vec2) to the fragment shader,
/// which finds the drawn texture in the sampler `u_texture` if it declares one.
extern const std::string_view kStandardVertexShader;

/// A shader with uniform values of its own, all zero at first. A draw uses the values that the program
/// had when it was queued. Setting a uniform that the shader does not use does nothing.
class Program : public Object {
public:
    /// Null, with a log line, when the sources are faulty. The same sources are compiled only once.
    [[nodiscard]] static Program* create(std::string_view vertexSource, std::string_view fragmentSource);

    explicit Program(Shader& shader);

    void setInt(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    void setVec2(std::string_view name, Vec2 value);
    void setVec4(std::string_view name, Color4F value);
    /// The program holds the texture.
    void setTexture(std::string_view name, Texture* texture);

    const Shader& getShader() const { return *_shader; }
    std::span<const UniformValue> getValues() const { return _values; }

private:
    void setNumbers(std::string_view name, const std::array<float, 4>& numbers);

    Handle<Shader> _shader;
    std::vector<UniformValue> _values;
    std::vector<Handle<Texture>> _heldTextures;
};

} // namespace engine
