/*
 * Carries advertising events from Java to the game, and the start of the service the other way. An
 * exported function runs on the calling Java thread, converts its arguments and hands them to the
 * bridge singleton. The bridge wraps them in a piece of work and posts it to the main queue,
 * unless the game is not yet prepared. On the main thread the registered listeners hear of the
 * event first, then the matching callback of `LQAdsManager`.
 */
#include "depends/lqlibrary/ads/LQAdsManagerJNI.h"

#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/jni/JniLog.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/MainQueue.h"

namespace {

void trace(const std::string& step) {
    jni::logTrace("LQAdsManagerJNI------------------->" + step);
}

/// The work that tells the listeners, and then the facade's callback as it is by then.
template <typename Operation, typename Callback, typename... Arguments>
auto adsEvent(Operation operation, Callback LQAdsManager::*callback, const Arguments&... arguments) {
    // Captures by value, because the work runs after the calling function has returned; an error
    // text must live on in the copy. `callback` is only a pointer to a member, so the function it
    // names is read when the work runs: one cleared in the meantime is no longer called.
    return [=] {
        LQAdsManager* ads = LQAdsManager::getInstance();
        ads->dispatchDelegateEvent(operation, arguments...);
        engine::callIfSet(ads->*callback, arguments...);
    };
}

} // namespace

bool LQAdsManagerJNI::init(JNIEnv* env, jobject object) {
    JNIHelper::getInstance()->init(env);
    jni::logTrace("Cache JNI jobject Java _adsJava");
    return registerObject(
        env, object,
        {KeepObject::BeforeLookups, "initial JNI BannerAds class Failed!", "Cache JNI jobject Java Failed!"});
}

void LQAdsManagerJNI::preload() {
    trace("call preload!");
    // Without a registered Java object there is nothing to call, and only the first of the two
    // traces appears.
    if (hasObject()) {
        trace("call preload");
        _preload();
    }
}

void LQAdsManagerJNI::onAdsLoaded(int type) {
    deliver(adsEvent(&KWAdsDelegate::onAdsLoaded, &LQAdsManager::loadedCallback, type));
}

void LQAdsManagerJNI::onAdsLoadFailed(int type, const std::string& error) {
    deliver(adsEvent(&KWAdsDelegate::onAdsLoadFailed, &LQAdsManager::loadFailedCallback, type, error));
}

void LQAdsManagerJNI::onAdsClicked(int type) {
    deliverTraced("onAdsClicked",
                  adsEvent(&KWAdsDelegate::onAdsClicked, &LQAdsManager::clickedCallback, type));
}

void LQAdsManagerJNI::onAdsExpanded(int type) {
    deliverTraced("onAdsExpanded",
                  adsEvent(&KWAdsDelegate::onAdsExpanded, &LQAdsManager::expandedCallback, type));
}

void LQAdsManagerJNI::onAdsCollapsed(int type) {
    deliverTraced("onAdsCollapsed",
                  adsEvent(&KWAdsDelegate::onAdsCollapsed, &LQAdsManager::collapsedCallback, type));
}

void LQAdsManagerJNI::onAdsRewarded(const std::string& name, int amount, bool skipped) {
    // Written out instead of using `adsEvent`, since the listeners take the type as first argument
    // and `rewardedCallback` has no type at all.
    deliverTraced("onAdsRewarded", [=] {
        LQAdsManager* ads = LQAdsManager::getInstance();
        ads->dispatchDelegateEvent(&KWAdsDelegate::onAdsRewarded, kAdsRewarded, name, amount, skipped);
        engine::callIfSet(ads->rewardedCallback, name, amount, skipped);
    });
}

void LQAdsManagerJNI::deliver(std::function<void()> event) {
    // The flag is read when the event arrives. An event that comes too early is dropped, not kept
    // for later, while one already posted still runs if the flag is cleared afterwards.
    if (_prepared) {
        engine::mainQueue().post(std::move(event));
    }
}

// The suffixes show how far an event got: a means it arrived from Java, b that the game was
// prepared, c that its work began on the main thread. An a without a b is a dropped event.
void LQAdsManagerJNI::deliverTraced(const std::string& eventName, std::function<void()> event) {
    trace(eventName + "----a");
    if (!_prepared) {
        return;
    }
    trace(eventName + "----b");
    // The name is copied and the work moved into the closure, as both parameters are gone by the
    // time it runs.
    deliver([eventName, event = std::move(event)] {
        trace(eventName + "----c");
        event();
    });
}

extern "C" {

// The Java VM finds these functions by package, class and method name, so the spelling has to
// equal that of the Java method, `navtiveInit` included. Renaming one side alone breaks the link.
JNIEXPORT jboolean Java_pearlsalon_services_KWAdsManager_navtiveInit(JNIEnv* env, jobject self) {
    return LQAdsManagerJNI::getInstance()->init(env, self);
}

JNIEXPORT void Java_pearlsalon_services_KWAdsManager_onAdsLoaded(JNIEnv*, jobject, jint type) {
    LQAdsManagerJNI::getInstance()->onAdsLoaded(type);
}

JNIEXPORT void Java_pearlsalon_services_KWAdsManager_onAdsFailed(JNIEnv* env, jobject, jint type,
                                                                 jstring error) {
    LQAdsManagerJNI::getInstance()->onAdsLoadFailed(type, jni::toText(env, error, "error"));
}

JNIEXPORT void Java_pearlsalon_services_KWAdsManager_onAdsClicked(JNIEnv*, jobject, jint type) {
    LQAdsManagerJNI::getInstance()->onAdsClicked(type);
}

JNIEXPORT void Java_pearlsalon_services_KWAdsManager_onAdsExpanded(JNIEnv*, jobject, jint type) {
    LQAdsManagerJNI::getInstance()->onAdsExpanded(type);
}

JNIEXPORT void Java_pearlsalon_services_KWAdsManager_onAdsCollapsed(JNIEnv*, jobject, jint type) {
    LQAdsManagerJNI::getInstance()->onAdsCollapsed(type);
}

JNIEXPORT void Java_pearlsalon_services_KWAdsManager_onAdsRewarded(JNIEnv* env, jobject, jstring name,
                                                                   jint amount, jboolean skipped) {
    // `jni::toText` makes a C++ text while the JNI call is still running, so the posted work never
    // has to touch the `jstring`, a local reference that ends with the call.
    LQAdsManagerJNI::getInstance()->onAdsRewarded(jni::toText(env, name), amount, skipped == JNI_TRUE);
}

} // extern "C"
