#include "depends/lqlibrary/social/LQSocialNetworkJNI.h"

#include "depends/lqlibrary/jni/JniLog.h"
#include "depends/lqlibrary/social/LQSocialNetwork.h"
#include "engine/core/MainQueue.h"

bool LQSocialNetworkJNI::init(JNIEnv* env, jobject object) {
    JNIHelper::getInstance()->init(env);
    return registerObject(env, object,
                          {KeepObject::BeforeLookups, "initial JNI SocialNetwork class Failed!",
                           "Cache JNI jobject Java Failed!"});
}

void LQSocialNetworkJNI::onNetworkResult(int code) {
    constexpr const char* kTrace = "LQSocialNetworkJNI::onNetworkResult";
    jni::logTrace(kTrace);
    // A copy, since the screen may clear its callback from inside it.
    if (const auto callback = LQSocialNetwork::getInstance()->networkResultCallback) {
        callback(code);
        jni::logTrace(kTrace);
    }
}

extern "C" {

JNIEXPORT jboolean Java_pearlsalon_services_SocialNetworkCenter_nativeInit(JNIEnv* env, jobject self) {
    return LQSocialNetworkJNI::getInstance()->init(env, self);
}

JNIEXPORT void Java_pearlsalon_services_SocialNetworkCenter_nativeNetworkResult(JNIEnv*, jobject, jint code) {
    engine::mainQueue().post([code] { LQSocialNetworkJNI::getInstance()->onNetworkResult(code); });
}

} // extern "C"
