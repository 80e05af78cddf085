#include "depends/lqlibrary/moregames/LQMoreGameJNI.h"

bool LQMoreGameJNI::init(JNIEnv* env, jobject object) {
    return registerObject(
        env, object, {KeepObject::AfterLookups, "get LQMoreGameJNI class Failed!", "Cache stSFJava Failed!"});
}

extern "C" JNIEXPORT jboolean Java_pearlsalon_services_MoreGamesJni_nativeInit(JNIEnv* env, jobject self) {
    return LQMoreGameJNI::getInstance()->init(env, self);
}
