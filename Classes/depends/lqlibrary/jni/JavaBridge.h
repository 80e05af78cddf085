#pragma once

#include "depends/lqlibrary/jni/JNIHelper.h"
#include "depends/lqlibrary/jni/JavaValues.h"

#include <string>
#include <vector>

/// Base of the bridges. It holds the one Java object that registered itself, and the methods that the
/// bridge declares as `Method` members; those are looked up in the order of their declaration.
class JavaBridge {
public:
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    /// Every bridge lets go of its Java object, as a VM that is about to be forgotten would otherwise keep
    /// them. Main thread only, like the bridges' making.
    static void releaseAll();

protected:
    /// Kept before the lookups, the object serves the methods that were found ahead of a missing one.
    enum class KeepObject { BeforeLookups, AfterLookups };

    struct Registration {
        KeepObject keepObject;
        const char* classFailure;
        const char* objectFailure;
    };

    /// The part of a method that does not depend on its type.
    class MethodSlot {
    public:
        MethodSlot(const MethodSlot&) = delete;
        MethodSlot& operator=(const MethodSlot&) = delete;

        bool isFound() const { return _id != nullptr; }
        bool isCallable() const { return isFound() && _bridge.hasObject(); }

    protected:
        MethodSlot(JavaBridge& bridge, const char* name, std::string signature, const char* lookupFailure,
                   const char* callFailure);

        /// Null when the call cannot be made.
        JNIEnv* beginCall() const;

        template <typename Result>
        Result invoke(JNIEnv* env, const jvalue* arguments) const;

    private:
        friend JavaBridge;

        const JavaBridge& _bridge;
        const char* _name;
        std::string _signature;
        const char* _lookupFailure;
        const char* _callFailure;
        jmethodID _id = nullptr;
    };

    template <typename Signature>
    class Method;

    /// A Java method, called like a function; its JNI signature follows from its C++ type. When it
    /// cannot be called, or throws, the result is false, 0 or an empty text.
    template <typename Result, typename... Arguments>
    class Method<Result(Arguments...)> : public MethodSlot {
    public:
        /// The two texts are logged when the lookup fails, and when a call cannot be made.
        Method(JavaBridge& bridge, const char* name, const char* lookupFailure,
               const char* callFailure = nullptr)
            : MethodSlot(bridge, name, jni::signatureOf<Result, Arguments...>(), lookupFailure, callFailure) {
        }

        Result operator()(const Arguments&... arguments) const {
            JNIEnv* env = beginCall();
            if (!env) {
                return Result();
            }
            const jni::LocalFrame frame(env);
            const jvalue values[] = {jni::toJava(env, arguments)..., jvalue{}};
            return JNIHelper::clearException(env) ? Result() : invoke<Result>(env, values);
        }
    };

    JavaBridge();
    ~JavaBridge();

    /// Takes `object`, a local reference, in place of any earlier one. False when something is missing.
    bool registerObject(JNIEnv* env, jobject object, const Registration& registration);

    bool hasObject() const { return _object != nullptr; }

private:
    bool keepObject(JNIEnv* env, jobject object, const char* failure);
    bool lookUpMethods(JNIEnv* env);
    void release();

    jclass _class = nullptr;
    jobject _object = nullptr;
    std::vector<MethodSlot*> _methods;
};
