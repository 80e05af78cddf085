#pragma once

#include "engine/scene/Sprite.h"

/// Gives a sprite a shader program of its own, and sets that program's uniforms. Binding does nothing on a
/// sprite without one.
class GLProgramUtility {
public:
    using Sprite = engine::Sprite;

    static std::string generatedUniqueGLProgramKey(const char* name, const void* owner);
    /// A new program, listed under the key for as long as it lives; null when the sources are faulty.
    /// Programs of the same sources share one compilation.
    [[nodiscard]] static engine::Program*
    loadGLProgram(std::string_view vertexSource, std::string_view fragmentSource, const std::string& key);
    /// What holds the sprite's uniform values, or null.
    static engine::Program* getGLProgramState(const Sprite* sprite);

    static void bindUniformInt(Sprite* sprite, std::string_view name, int value);
    static void bindUniformFloat(Sprite* sprite, std::string_view name, float value);
    static void bindUniformVec2(Sprite* sprite, std::string_view name, engine::Vec2 value);
    static void bindUniformVec4(Sprite* sprite, std::string_view name, engine::Color4F value);
    static void bindUniformTexture(Sprite* sprite, std::string_view name, engine::Texture* texture);
};
