#pragma once

#include "engine/input/Listeners.h"

#include <vector>

/// Owns the game's only key listener, and offers the back key to the layers on stage, newest first.
class KeypadDispatchCenter : public engine::Object {
public:
    static KeypadDispatchCenter* getInstance();
    /// The next `getInstance` makes a new one, with a new listener.
    static void destroy();

    /// Holds the object until it is removed. It is asked if it is a KeypadDelegate.
    void addDelegate(engine::Object* delegate);
    void removeDelegate(engine::Object* delegate);

    virtual void keyBackClicked();
    virtual void keyMenuClicked() {}

private:
    KeypadDispatchCenter();
    /// Takes the key listener off the dispatcher, as its handler calls into the centre.
    ~KeypadDispatchCenter() override;

    std::vector<engine::Handle<engine::Object>> _delegates;
    engine::Handle<engine::KeyListener> _keyboardListener;
};
