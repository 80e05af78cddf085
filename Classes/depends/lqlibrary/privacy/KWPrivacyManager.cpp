#include "depends/lqlibrary/privacy/KWPrivacyManager.h"

#include "depends/lqlibrary/privacy/KWPrivacyManagerJNI.h"

bool KWPrivacyManager::showLoginPrivacyDialog(std::function<void()> onAccept) {
    KWPrivacyManagerJNI* bridge = KWPrivacyManagerJNI::getInstance();
    if (onAccept) {
        bridge->setOnAcceptCallback(std::move(onAccept));
    }
    return bridge->showLoginPrivacyDialog();
}

void KWPrivacyManager::showPrivacyDetail() {
    KWPrivacyManagerJNI::getInstance()->showPrivacyDetail();
}

void KWPrivacyManager::showUserProtocolDetail() {
    KWPrivacyManagerJNI::getInstance()->showUserProtocolDetail();
}

void KWPrivacyManager::showKidsPrivacyDetail() {
    KWPrivacyManagerJNI::getInstance()->showKidsPrivacyDetail();
}

void KWPrivacyManager::showKidsUserProtocolDetail() {
    KWPrivacyManagerJNI::getInstance()->showKidsUserProtocolDetail();
}
