#include "depends/lqlibrary/jni/JNIHelper.h"

#include "depends/lqlibrary/jni/JavaBridge.h"
#include "depends/lqlibrary/jni/JavaValues.h"
#include "depends/lqlibrary/jni/JniLog.h"

namespace {

std::string describe(JNIEnv* env, jthrowable exception) {
    const jmethodID toString =
        env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const auto text = toString ? static_cast<jstring>(env->CallObjectMethod(exception, toString)) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "one that cannot describe itself";
    }
    return jni::toText(env, text);
}

} // namespace

std::atomic<JavaVM*> JNIHelper::stJavaVM = nullptr;

void JNIHelper::init(JNIEnv* env) {
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) == JNI_OK) {
        stJavaVM = vm;
    } else {
        jni::logFailure("get JavaVM Failed!");
    }
}

void JNIHelper::forgetVm() {
    JavaBridge::releaseAll();
    stJavaVM = nullptr;
}

JNIEnv* JNIHelper::getJNIEnv() {
    JavaVM* vm = stJavaVM;
    char threadName[] = "NativeThread";
    JavaVMAttachArgs arguments{JNI_VERSION_1_6, threadName, nullptr};
    void* env = nullptr;
    // As a daemon: the thread is never detached, and must not hold up the VM's end.
    const bool attached = vm && vm->AttachCurrentThreadAsDaemon(&env, &arguments) == JNI_OK;
    return attached ? static_cast<JNIEnv*>(env) : nullptr;
}

jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject local) {
    if (!env || !local) {
        return nullptr;
    }
    const jobject global = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
    return global;
}

void JNIHelper::deleteGlobalRef(JNIEnv* env, jobject global) {
    if (env && global) {
        env->DeleteGlobalRef(global);
    }
}

void JNIHelper::deleteGlobalRef(jobject global) {
    if (global) {
        deleteGlobalRef(getJNIEnv(), global);
    }
}

jobject JNIHelper::getJObject(jclass type) {
    JNIEnv* env = getJNIEnv();
    if (!env || !type) {
        return nullptr;
    }
    const jobject instance = env->AllocObject(type);
    return clearException(env) ? nullptr : makeGlobalRef(env, instance);
}

bool JNIHelper::clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    const jni::LocalFrame frame(env);
    const jthrowable exception = env->ExceptionOccurred();
    env->ExceptionClear();
    jni::logFailure("Java exception: " + describe(env, exception));
    return true;
}
