/*
 * Creates shader programs and sets their uniforms by name through the sprite that draws with them.
 * The bind methods go through getGLProgramState, so a value bound before a sprite has its program
 * is dropped and must be bound again later. Values belong to the program, and sprites that share
 * one share them.
 */
#include "depends/component/smearnode/support/GLProgramUtility.h"

#include "engine/core/Log.h"
#include "engine/render/GlError.h"
#include "engine/render/ProgramCache.h"

using namespace engine;

// The owner's address keeps the keys of living owners apart, and the name separates different
// programs of one owner. An address can come round again once its owner is gone.
std::string GLProgramUtility::generatedUniqueGLProgramKey(const char* name, const void* owner) {
    return formatText("%s%p", name, owner);
}

Program* GLProgramUtility::loadGLProgram(std::string_view vertexSource, std::string_view fragmentSource,
                                         const std::string& key) {
    Program* program = Program::create(vertexSource, fragmentSource);
    // An OpenGL error is only logged; whether a program came back decides the result.
    if (const unsigned error = takeGlError()) {
        logError("OpenGL error 0x%04X in %s %s %d\n", error, __FILE_NAME__, __func__, __LINE__);
    }
    if (program) {
        programs().add(key, program);
    }
    return program;
}

Program* GLProgramUtility::getGLProgramState(const Sprite* sprite) {
    return sprite ? sprite->getProgram() : nullptr;
}

void GLProgramUtility::bindUniformInt(Sprite* sprite, std::string_view name, int value) {
    if (Program* state = getGLProgramState(sprite)) {
        state->setInt(name, value);
    }
}

void GLProgramUtility::bindUniformFloat(Sprite* sprite, std::string_view name, float value) {
    if (Program* state = getGLProgramState(sprite)) {
        state->setFloat(name, value);
    }
}

void GLProgramUtility::bindUniformVec2(Sprite* sprite, std::string_view name, Vec2 value) {
    if (Program* state = getGLProgramState(sprite)) {
        state->setVec2(name, value);
    }
}

void GLProgramUtility::bindUniformVec4(Sprite* sprite, std::string_view name, Color4F value) {
    if (Program* state = getGLProgramState(sprite)) {
        state->setVec4(name, value);
    }
}

void GLProgramUtility::bindUniformTexture(Sprite* sprite, std::string_view name, Texture* texture) {
    if (Program* state = getGLProgramState(sprite)) {
        state->setTexture(name, texture);
    }
}
