/*
 * Registers the base effect by name; its run merely logs.
 */
#include "depends/component/runtimetool/tool_core/Effect.h"

#include "engine/core/Log.h"

const ClassBootLoader<Effect> Effect::Effectgd{"Effect"};

void Effect::execute(Tool*, bool) {
    engine::logDebug("Effect execute!");
}
