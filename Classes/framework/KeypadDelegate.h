#pragma once

/// A layer that is offered the back key.
class KeypadDelegate {
public:
    /// True takes the key; false passes it on to the next older layer.
    virtual bool onBackKeyDown() { return false; }

protected:
    ~KeypadDelegate() = default;
};
