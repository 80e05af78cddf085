#include "depends/lqlibrary/moregames/KWMoreGamePandriJNI.h"

#include "depends/lqlibrary/jni/JniLog.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/MainQueue.h"

bool KWMoreGamePandriJNI::init(JNIEnv* env, jobject object) {
    return registerObject(
        env, object,
        {KeepObject::AfterLookups, "get KWMoreGamePandriJNI class Failed!", "Cache stSFJava Failed!"});
}

void KWMoreGamePandriJNI::showMoreGame() {
    if (_showMoreGame.isCallable()) {
        jni::logTrace("JNI call showMoreGame() ---->!");
    }
    _showMoreGame();
}

void KWMoreGamePandriJNI::showIntegralWall(std::function<void(int)> onReward) {
    _onReward = std::move(onReward);
    _showIntegralWall();
}

void KWMoreGamePandriJNI::onIntegralWallReward(int amount) {
    jni::logTrace("JNI onIntegralWallReward");
    if (_onReward) {
        jni::logTrace("JNI onIntegralWallReward in");
        engine::callIfSet(_onReward, amount);
    }
}

extern "C" {

JNIEXPORT jboolean Java_pearlsalon_services_KWMoreGame_nativeInit(JNIEnv* env, jobject self) {
    return KWMoreGamePandriJNI::getInstance()->init(env, self);
}

JNIEXPORT void Java_pearlsalon_services_KWMoreGame_integralWallReward(JNIEnv*, jobject, jint amount) {
    engine::mainQueue().post([amount] { KWMoreGamePandriJNI::getInstance()->onIntegralWallReward(amount); });
}

} // extern "C"
