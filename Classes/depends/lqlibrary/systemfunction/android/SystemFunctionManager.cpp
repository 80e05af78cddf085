/*
 * Owns the one bridge object and brings Java's answers back to the game. `nativeInit` registers
 * the Java service; a request then stores its callback before it calls Java. The answer enters
 * through a native function, which posts it to the main queue, where the callback is taken out of
 * its field and run.
 */
#include "depends/lqlibrary/systemfunction/android/SystemFunctionManager.h"

#include "depends/lqlibrary/SingleTon.h"
#include "depends/lqlibrary/jni/JniLog.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/MainQueue.h"

#include <memory>
#include <utility>

namespace {

std::unique_ptr<SystemFunctionManager> instance;

} // namespace

SystemFunctionManager* SystemFunctionManager::getInstance() {
    if (!instance) {
        instance = std::make_unique<SystemFunctionManager>();
        SingleTons::join(&destroy);
    }
    return instance.get();
}

// Harmless when repeated, since resetting an empty pointer does nothing.
void SystemFunctionManager::destroy() {
    instance.reset();
}

bool SystemFunctionManager::init(JNIEnv* env, jobject object) {
    jni::logTrace("bool SystemFunctionManager::init(JNIEnv*, jobject)");
    return registerObject(
        env, object,
        {KeepObject::AfterLookups, "get STSystemFunction class Failed!", "Cache stSFJava Failed!"});
}

void SystemFunctionManager::go2MarketDetail(std::function<void()> onRated) {
    // Without a Java object no rating answer can come, so the callback is not stored.
    if (onRated && hasObject()) {
        _onRated = std::move(onRated);
    }
    _go2MarketDetail();
}

void SystemFunctionManager::requestStoragePermission(std::function<void(bool)> onAnswer) {
    if (!hasObject()) {
        engine::callIfSet(std::move(onAnswer), false);
        return;
    }
    if (onAnswer) {
        jni::logTrace("requestStoragePermission!");
        // Stored before the Java call, so that even a quick answer finds it.
        _onStorageAnswer = std::move(onAnswer);
    }
    _requestStoragePermission();
}

void SystemFunctionManager::OnRatingResult() {
    // The field is emptied before the callback runs. The callback can therefore start a new
    // request without having its new callback wiped afterwards.
    engine::callIfSet(std::exchange(_onRated, {}));
}

void SystemFunctionManager::OnRequestStoragePermissionResult(bool granted) {
    engine::callIfSet(std::exchange(_onStorageAnswer, {}), granted);
}

void SystemFunctionManager::popAlertDialog(const std::string& text, const std::string& secondText) {
    // This adds a log line and does not stop the call below.
    if (!_popAlertDialog.isFound()) {
        jni::logFailure("pop error!MethodPopAlertDialog is null");
    }
    _popAlertDialog(text, secondText);
}

extern "C" {

JNIEXPORT jboolean Java_pearlsalon_services_LQSystemFunction_nativeInit(JNIEnv* env, jobject self) {
    jni::logTrace(__func__);
    // The helper gets its environment before the bridge registers the object.
    JNIHelper::getInstance()->init(env);
    return SystemFunctionManager::getInstance()->init(env, self);
}

JNIEXPORT void Java_pearlsalon_services_LQSystemFunction_nativeDestroy(JNIEnv*, jobject) {
    SystemFunctionManager::destroy();
}

JNIEXPORT void Java_pearlsalon_services_LQSystemFunction_nativeOnRatingResult(JNIEnv*, jobject) {
    // The bridge is looked up when the task runs, not when it is posted. If it was destroyed in
    // between, the task meets a new one with no callback waiting.
    engine::mainQueue().post([] { SystemFunctionManager::getInstance()->OnRatingResult(); });
}

JNIEXPORT void
Java_pearlsalon_services_LQSystemFunction_nativeOnRequestStoragePermissionResult(JNIEnv*, jobject,
                                                                                 jboolean granted) {
    engine::mainQueue().post([granted] {
        SystemFunctionManager::getInstance()->OnRequestStoragePermissionResult(granted == JNI_TRUE);
    });
}

} // extern "C"
