#pragma once

#include "component/BroadcastSelector.h"

#include <map>
#include <type_traits>
#include <vector>

/// Delivers broadcasts by name. A receiver stays registered for as long as it lives. Main thread only.
class BroadcastCenter {
public:
    virtual ~BroadcastCenter() = default;

    /// Registering twice means being called twice.
    void registerBroadcast(const std::string& name, BroadcastSelector::Selector selector,
                           engine::Object* target);

    template <class Receiver>
    void registerBroadcast(const std::string& name, void (Receiver::*selector)(engine::Object*),
                           std::type_identity_t<Receiver>* target) {
        registerBroadcast(name, static_cast<BroadcastSelector::Selector>(selector), target);
    }

    /// In the order of registration. A receiver that registers meanwhile does not hear this one.
    void postBroadcast(const std::string& name, engine::Object* argument = nullptr);

private:
    std::map<std::string, std::vector<engine::Handle<BroadcastSelector>>> _receivers;
};
