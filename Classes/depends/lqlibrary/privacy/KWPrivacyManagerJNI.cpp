#include "depends/lqlibrary/privacy/KWPrivacyManagerJNI.h"

#include "depends/lqlibrary/jni/JniLog.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/MainQueue.h"

#include <utility>

bool KWPrivacyManagerJNI::init(JNIEnv* env, jobject object) {
    jni::logTrace("KWPrivacyManagerJNI::init");
    JNIHelper::getInstance()->init(env);
    return registerObject(env, object,
                          {KeepObject::BeforeLookups, "initial JNI Privacy class Failed!",
                           "Cache JNI Privacy jobject Java Failed!"});
}

void KWPrivacyManagerJNI::onAcceptPrivacy() {
    engine::callIfSet(std::exchange(_onAccept, {}));
}

extern "C" {

JNIEXPORT jboolean Java_pearlsalon_services_KWPrivacyManager_nativeInit(JNIEnv* env, jobject self) {
    return KWPrivacyManagerJNI::getInstance()->init(env, self);
}

JNIEXPORT void Java_pearlsalon_services_KWPrivacyManager_onAcceptPrivacy(JNIEnv*, jobject) {
    engine::mainQueue().post([] { KWPrivacyManagerJNI::getInstance()->onAcceptPrivacy(); });
}

} // extern "C"
