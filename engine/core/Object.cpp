#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {

std::size_t objectsAlive = 0;

// Never destroyed: the handles of static objects are let go while the process exits.
std::vector<const Object*>& pool() {
    static auto* const waiting = new std::vector<const Object*>;
    return *waiting;
}

} // namespace

Object::Object() {
    ++objectsAlive;
}

Object::~Object() {
    markDead();
    --objectsAlive;
}

void Object::addToPool(Object* object) {
    object->_ownedByPool = true;
    object->queueForDrain();
}

void Object::drainPool() {
    // A destructor lets go of what it held, so the pool grows while it is walked.
    for (std::size_t next = 0; next < pool().size(); ++next) {
        const Object* object = pool()[next];
        if (object->_holders > 0) {
            object->_queued = false;
        } else {
            object->markDead();
            delete object;
        }
    }
    pool().clear();
}

std::size_t Object::countAlive() {
    return objectsAlive;
}

void Object::letGo() const {
    if (--_holders == 0) {
        queueForDrain();
    }
}

void Object::queueForDrain() const {
    if (_ownedByPool && !_queued) {
        _queued = true;
        pool().push_back(this);
    }
}

const std::shared_ptr<bool>& Object::aliveFlag() const {
    if (!_alive) {
        _alive = std::make_shared<bool>(true);
    }
    return _alive;
}

void Object::markDead() const {
    if (_alive) {
        *_alive = false;
    }
}

} // namespace engine
