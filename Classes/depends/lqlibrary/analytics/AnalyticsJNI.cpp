/*
 * Registers the Java analytics object when Java calls `nativeInit`, and afterwards sends it
 * events, with or without a map of parameters.
 */
#include "depends/lqlibrary/analytics/AnalyticsJNI.h"

#include "depends/lqlibrary/jni/JniLog.h"

bool AnalyticsJNI::init(JNIEnv* env, jobject object) {
    jni::logTrace("AnalyticsJNI::init");
    JNIHelper::getInstance()->init(env);
    return registerObject(env, object,
                          {KeepObject::BeforeLookups, "initial JNI Analytics class Failed!",
                           "Cache JNI Analytics jobject Java Failed!"});
}

void AnalyticsJNI::sendEvent(const std::string& name, const std::string& value) {
    // Without a registered object, neither the trace nor the call happens.
    if (hasObject()) {
        jni::logTrace("AnalyticsJNI::sendEvent");
        _sendEvent(name, value, "");
    }
}

void AnalyticsJNI::sendEvent(const std::string& name, const std::string& value,
                             const jni::TextMap& parameters) {
    jni::logTrace("AnalyticsJNI::sendEvent with parameters");
    _sendEventWithMap(name, value, parameters);
}

// Java finds this function by its name, so it must follow any change of the Java package, class or
// method.
extern "C" JNIEXPORT jboolean Java_pearlsalon_services_LQAnalytics_nativeInit(JNIEnv* env, jobject self) {
    return AnalyticsJNI::getInstance()->init(env, self);
}
