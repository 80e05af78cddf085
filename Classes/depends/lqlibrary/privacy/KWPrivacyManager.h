#pragma once

#include "depends/lqlibrary/SingleTon.h"

#include <functional>

/// Opens the privacy policy, the user agreement and the consent dialog.
class KWPrivacyManager : public SingleTon<KWPrivacyManager> {
public:
    /// `onAccept` runs once, when the player accepts. An empty one keeps the one given before.
    bool showLoginPrivacyDialog(std::function<void()> onAccept);

    void showPrivacyDetail();
    void showUserProtocolDetail();
    void showKidsPrivacyDetail();
    void showKidsUserProtocolDetail();

    bool canPriacyPolicy() const { return true; }
};
