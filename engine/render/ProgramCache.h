#pragma once

#include "engine/render/Program.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Finds programs by key, and keeps compiled shaders for the programs to share.
class ProgramCache {
public:
    /// Lists a program, in place of whatever had that key, for as long as something holds it. The cache
    /// does not, or a forgotten program would keep its textures for good.
    void add(const std::string& key, Program* program);
    Program* find(std::string_view key) const;

    /// Compiles the sources unless that was done before. Null when they are faulty.
    Shader* shaderFor(std::string_view vertexSource, std::string_view fragmentSource);

    void clear();

private:
    std::map<std::string, Weak<Program>, std::less<>> _programs;
    std::map<std::pair<std::string, std::string>, Handle<Shader>> _shaders;
};

ProgramCache& programs();

} // namespace engine
