#pragma once

#include "depends/lqlibrary/SingleTon.h"
#include "depends/lqlibrary/jni/JavaBridge.h"

#include <functional>

/// The bridge to the Java privacy service. The game uses it through `KWPrivacyManager`.
class KWPrivacyManagerJNI : public SingleTon<KWPrivacyManagerJNI>, private JavaBridge {
public:
    bool init(JNIEnv* env, jobject object);
    void setOnAcceptCallback(std::function<void()> callback) { _onAccept = std::move(callback); }
    /// Main thread.
    void onAcceptPrivacy();

    Method<bool()> showLoginPrivacyDialog{*this, "showLoginPrivacyDialog",
                                          "JNI get Java method _methodShowLoginPrivacyDialog Failed!"};
    Method<void()> showPrivacyDetail{*this, "showPrivacyDetail",
                                     "JNI get Java method _methodShowPrivacyDetail Failed!"};
    Method<void()> showUserProtocolDetail{*this, "showUserProtocolDetail",
                                          "JNI get Java method _methodShowUserProtocolDetail Failed!"};
    Method<void()> showKidsPrivacyDetail{*this, "showKidsPrivacyDetail",
                                         "JNI get Java method _methodShowKidsPrivacyDetail Failed!"};
    Method<void()> showKidsUserProtocolDetail{
        *this, "showKidsUserProtocolDetail", "JNI get Java method _methodShowKidsUserProtocolDetail Failed!"};

private:
    std::function<void()> _onAccept;
};
