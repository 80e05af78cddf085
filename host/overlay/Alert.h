#pragma once

#include "host/overlay/Overlay.h"

namespace host {

/// A text with a tick, and with a cross too when it is a question. The tick answers yes.
class Alert final : public Overlay {
public:
    Alert(const std::string& text, bool isQuestion);

    bool isQuestion() const override { return _isQuestion; }

private:
    void addText(const std::string& text);

    bool _isQuestion;
};

} // namespace host
