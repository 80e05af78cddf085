#include "depends/lqlibrary/jni/JavaBridge.h"

#include "depends/lqlibrary/jni/JniLog.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

std::vector<JavaBridge*>& bridges() {
    static auto* const all = new std::vector<JavaBridge*>;
    return *all;
}

} // namespace

JavaBridge::JavaBridge() {
    bridges().push_back(this);
}

JavaBridge::~JavaBridge() {
    release();
    std::erase(bridges(), this);
}

void JavaBridge::releaseAll() {
    for (JavaBridge* bridge : bridges()) {
        bridge->release();
    }
}

JavaBridge::MethodSlot::MethodSlot(JavaBridge& bridge, const char* name, std::string signature,
                                   const char* lookupFailure, const char* callFailure)
    : _bridge(bridge), _name(name), _signature(std::move(signature)), _lookupFailure(lookupFailure),
      _callFailure(callFailure) {
    bridge._methods.push_back(this);
}

JNIEnv* JavaBridge::MethodSlot::beginCall() const {
    if (isCallable()) {
        return JNIHelper::getJNIEnv();
    }
    if (_callFailure) {
        jni::logFailure(_callFailure);
    }
    return nullptr;
}

template <typename Result>
Result JavaBridge::MethodSlot::invoke(JNIEnv* env, const jvalue* arguments) const {
    const jobject object = _bridge._object;
    const auto unlessThrown = [env](auto value) {
        return JNIHelper::clearException(env) ? decltype(value){} : value;
    };
    if constexpr (std::is_same_v<Result, bool>) {
        return unlessThrown(env->CallBooleanMethodA(object, _id, arguments)) == JNI_TRUE;
    } else if constexpr (std::is_same_v<Result, int>) {
        return unlessThrown(env->CallIntMethodA(object, _id, arguments));
    } else if constexpr (std::is_same_v<Result, float>) {
        return unlessThrown(env->CallFloatMethodA(object, _id, arguments));
    } else if constexpr (std::is_same_v<Result, std::string>) {
        return jni::toText(
            env, static_cast<jstring>(unlessThrown(env->CallObjectMethodA(object, _id, arguments))));
    } else {
        env->CallVoidMethodA(object, _id, arguments);
        JNIHelper::clearException(env);
    }
}

template void JavaBridge::MethodSlot::invoke(JNIEnv*, const jvalue*) const;
template bool JavaBridge::MethodSlot::invoke(JNIEnv*, const jvalue*) const;
template int JavaBridge::MethodSlot::invoke(JNIEnv*, const jvalue*) const;
template float JavaBridge::MethodSlot::invoke(JNIEnv*, const jvalue*) const;
template std::string JavaBridge::MethodSlot::invoke(JNIEnv*, const jvalue*) const;

bool JavaBridge::registerObject(JNIEnv* env, jobject object, const Registration& registration) {
    release();
    for (MethodSlot* method : _methods) {
        method->_id = nullptr;
    }
    _class =
        static_cast<jclass>(JNIHelper::makeGlobalRef(env, object ? env->GetObjectClass(object) : nullptr));
    if (!_class) {
        jni::logFailure(registration.classFailure);
        return false;
    }
    if (registration.keepObject == KeepObject::BeforeLookups) {
        return keepObject(env, object, registration.objectFailure) && lookUpMethods(env);
    }
    return lookUpMethods(env) && keepObject(env, object, registration.objectFailure);
}

bool JavaBridge::keepObject(JNIEnv* env, jobject object, const char* failure) {
    _object = JNIHelper::makeGlobalRef(env, object);
    if (!_object) {
        jni::logFailure(failure);
    }
    return hasObject();
}

bool JavaBridge::lookUpMethods(JNIEnv* env) {
    for (MethodSlot* method : _methods) {
        method->_id = env->GetMethodID(_class, method->_name, method->_signature.c_str());
        if (!method->_id) {
            JNIHelper::clearException(env);
            jni::logFailure(method->_lookupFailure);
            return false;
        }
    }
    return true;
}

void JavaBridge::release() {
    JNIHelper::deleteGlobalRef(std::exchange(_class, nullptr));
    JNIHelper::deleteGlobalRef(std::exchange(_object, nullptr));
}
