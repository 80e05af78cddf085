/*
 * Turns the release of the back key into a walk through the registered objects, which ends at the
 * first that takes the key. The centre is made on first use and hands its destroy function to
 * SingleTons. Its one listener is added in the constructor and removed in the destructor, so both
 * share one lifetime.
 */
#include "framework/KeypadDispatchCenter.h"

#include "depends/lqlibrary/SingleTon.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "framework/KeypadDelegate.h"

#include <algorithm>

using namespace engine;

namespace {

// Returns a reference, so that getInstance and destroy can both change the pointer itself.
KeypadDispatchCenter*& instance() {
    static KeypadDispatchCenter* center = nullptr;
    return center;
}

} // namespace

KeypadDispatchCenter* KeypadDispatchCenter::getInstance() {
    if (!instance()) {
        instance() = new KeypadDispatchCenter;
        SingleTons::join(&destroy);
    }
    return instance();
}

void KeypadDispatchCenter::destroy() {
    // The pointer is cleared before the deletion starts, so the object being destroyed can no
    // longer be fetched through getInstance.
    delete std::exchange(instance(), nullptr);
}

KeypadDispatchCenter::KeypadDispatchCenter() : _keyboardListener(make<KeyListener>()) {
    logDebug("%s", "KeypadDispatchCenter");
    // NOLINTBEGIN(bugprone-lambda-function-name): these lines name their handler in words.
    _keyboardListener->onPressed = [](Key key) {
        logDebug("%s %d onKeyPressed", __func__, static_cast<int>(key));
    };
    _keyboardListener->onReleased = [this](Key key) {
        logDebug("%s %d onKeyReleased", __func__, static_cast<int>(key));
        if (key == Key::Back) {
            keyBackClicked();
        }
    };
    // NOLINTEND(bugprone-lambda-function-name)
    events().addListener(_keyboardListener, 1);
}

KeypadDispatchCenter::~KeypadDispatchCenter() {
    events().removeListener(_keyboardListener);
}

void KeypadDispatchCenter::addDelegate(Object* delegate) {
    _delegates.emplace_back(delegate);
}

// Removes just the first match: an object added twice stays registered until it is removed twice.
// One that was not added is ignored.
void KeypadDispatchCenter::removeDelegate(Object* delegate) {
    if (const auto found = std::find(_delegates.begin(), _delegates.end(), delegate);
        found != _delegates.end()) {
        _delegates.erase(found);
    }
}

// With A, B and C added in that order, C is asked first, then B, then A. The walk uses a copy of
// the list, so handlers may add or remove delegates meanwhile.
void KeypadDispatchCenter::keyBackClicked() {
    // A layer may close others and still pass the key on.
    for (Object* candidate : std::vector<Object*>(_delegates.rbegin(), _delegates.rend())) {
        auto* delegate = dynamic_cast<KeypadDelegate*>(candidate);
        const bool isRegistered =
            std::find(_delegates.begin(), _delegates.end(), candidate) != _delegates.end();
        if (delegate && isRegistered && delegate->onBackKeyDown()) {
            return;
        }
    }
}
