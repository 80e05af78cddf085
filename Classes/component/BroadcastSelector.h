#pragma once

#include "engine/core/Object.h"

#include <string>

/// One receiver of a broadcast: a member function, and the object to call it on, which it does not keep
/// alive.
class BroadcastSelector : public engine::Object {
public:
    using Selector = void (engine::Object::*)(engine::Object*);

    virtual const std::string& getName() const { return _name; }
    virtual void setName(std::string name) { _name = std::move(name); }
    /// The run-time type name of the target.
    virtual const std::string& getTypeName() const { return _typeName; }
    virtual void setTypeName(std::string typeName) { _typeName = std::move(typeName); }
    virtual Selector getSelector() const { return _selector; }
    virtual void setSelector(Selector selector) { _selector = selector; }
    virtual engine::Object* getTarget() const { return _target; }
    virtual void setTarget(engine::Object* target) { _target = target; }

    template <class T>
    T* getTarget() const {
        return dynamic_cast<T*>(getTarget());
    }

    bool isTargetReleased() const { return !_target; }

    /// Without an argument the target is given itself.
    void postBroadcast(engine::Object* argument) const {
        if (engine::Object* target = _target; target && _selector) {
            (target->*_selector)(argument ? argument : target);
        }
    }

private:
    std::string _name;
    std::string _typeName;
    Selector _selector = nullptr;
    engine::Weak<engine::Object> _target;
};
