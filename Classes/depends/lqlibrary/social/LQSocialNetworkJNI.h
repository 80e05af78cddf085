#pragma once

#include "depends/lqlibrary/SingleTon.h"
#include "depends/lqlibrary/jni/JavaBridge.h"

/// The bridge to the Java sharing service. The game uses it through `LQSocialNetwork`.
class LQSocialNetworkJNI : public SingleTon<LQSocialNetworkJNI>, private JavaBridge {
public:
    bool init(JNIEnv* env, jobject object);
    /// Main thread.
    void onNetworkResult(int code);

    Method<void(std::string)> shareWithImage{*this, "shareWithImage",
                                             "JNI get Java method shareWithImage(String) Failed!"};
};
