#pragma once

#include "depends/lqlibrary/SingleTon.h"

#include <jni.h>

#include <atomic>

/// Holds the process's Java VM and hands out the calling thread's JNI environment.
class JNIHelper : public SingleTon<JNIHelper> {
public:
    ~JNIHelper() override { stJavaVM = nullptr; }

    virtual void init(JNIEnv* env);
    /// The bridges let go of their Java objects, which a VM kept for later services would otherwise hold for
    /// good. Until the next `init` there is no VM, and the bridges' calls do nothing.
    static void forgetVm();

    /// Attaches the thread when the VM does not know it yet. Null without a running VM.
    static JNIEnv* getJNIEnv();

    /// Trades a local reference for a global one.
    static jobject makeGlobalRef(JNIEnv* env, jobject local);
    static jobject makeGlobalRef(jobject local) { return makeGlobalRef(getJNIEnv(), local); }
    static void deleteGlobalRef(JNIEnv* env, jobject global);
    static void deleteGlobalRef(jobject global);

    /// A global reference to a new instance on which no constructor has run.
    static jobject getJObject(jclass type);

    /// Logs and clears a pending Java exception. True when there was one.
    static bool clearException(JNIEnv* env);

private:
    static std::atomic<JavaVM*> stJavaVM;
};
