/*
 * Finds a creator by class name and calls it.
 */
#include "depends/component/runtimetool/tool_core/RuntimeFactory.h"

RuntimeFactory* RuntimeFactory::getInstance() {
    // Made on first use, because static boot loaders may call this before main.
    static auto* const instance = new RuntimeFactory;
    return instance;
}

engine::Object* RuntimeFactory::getRuntimeByName(const std::string& name) const {
    const auto found = _creators.find(name);
    return found == _creators.end() ? nullptr : found->second();
}
