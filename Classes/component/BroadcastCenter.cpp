/*
 * Receivers are kept in one list per name, appended on registration and called front to back on
 * posting. Targets are held weakly, and entries whose target has died stay in the list until their
 * name is posted again.
 */
#include "component/BroadcastCenter.h"

#include "engine/core/Log.h"

#include <typeinfo>

using namespace engine;

void BroadcastCenter::registerBroadcast(const std::string& name, BroadcastSelector::Selector selector,
                                        Object* target) {
    if (!logAssert(target, "A broadcast needs a target")) {
        return;
    }
    auto* receiver = make<BroadcastSelector>();
    receiver->setName(name);
    receiver->setSelector(selector);
    receiver->setTarget(target);
    receiver->setTypeName(typeid(*target).name());
    _receivers[name].emplace_back(receiver);
}

void BroadcastCenter::postBroadcast(const std::string& name, Object* argument) {
    const auto found = _receivers.find(name);
    if (found == _receivers.end()) {
        return;
    }
    // Purging before the copy keeps the copy short. A target that dies during the loop is still
    // skipped, as the selector checks it once more.
    std::erase_if(found->second, [](const auto& receiver) { return receiver->isTargetReleased(); });
    // A copy, because a receiver may register or post.
    for (const BroadcastSelector* receiver : std::vector(found->second)) {
        receiver->postBroadcast(argument);
    }
}
