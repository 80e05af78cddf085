#include "depends/itemstore/VorelSdkBridge.h"

#include "depends/lqlibrary/jni/JniLog.h"

bool VorelSdkBridge::init(JNIEnv* env, jobject object) {
    jni::logTrace("VorelSdkBridge::init");
    JNIHelper::getInstance()->init(env);
    return registerObject(
        env, object,
        {KeepObject::BeforeLookups, "get KWVorel class Failed!", "Cache KWVorel jobject Failed!"});
}

void VorelSdkBridge::showPage(const Method<void()>& method, const std::string& name) {
    if (method.isCallable()) {
        jni::logTrace("JNI-------------->method_" + name);
        method();
    }
}

extern "C" JNIEXPORT jboolean Java_pearlsalon_services_KWVorel_nativeInit(JNIEnv* env, jobject self) {
    return VorelSdkBridge::getInstance()->init(env, self);
}
