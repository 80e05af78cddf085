#pragma once

#include "depends/lqlibrary/jni/JNIHelper.h"
#include "depends/lqlibrary/jni/JavaValues.h"

#include <type_traits>

namespace host {

/// The name by which JNI knows a class of the services.
inline std::string serviceClassName(const char* name) {
    return std::string("pearlsalon/services/") + name;
}

/// Calls a static method of one of the services' classes; its signature follows from the types.
/// A failure is logged, and gives false or an empty text.
template <typename Result = void, typename... Arguments>
Result callStatic(JNIEnv* env, const char* className, const char* name, const Arguments&... arguments) {
    const jni::LocalFrame frame(env);
    const std::string signature = jni::signatureOf<Result, Arguments...>();
    const jclass type = env->FindClass(serviceClassName(className).c_str());
    const jmethodID method = type ? env->GetStaticMethodID(type, name, signature.c_str()) : nullptr;
    const jvalue values[] = {jni::toJava(env, arguments)..., jvalue{}};
    if (JNIHelper::clearException(env)) {
        return Result();
    }
    if constexpr (std::is_same_v<Result, bool>) {
        const jboolean result = env->CallStaticBooleanMethodA(type, method, values);
        return !JNIHelper::clearException(env) && result == JNI_TRUE;
    } else if constexpr (std::is_same_v<Result, std::string>) {
        const auto result = static_cast<jstring>(env->CallStaticObjectMethodA(type, method, values));
        return JNIHelper::clearException(env) ? "" : jni::toText(env, result);
    } else {
        env->CallStaticVoidMethodA(type, method, values);
        JNIHelper::clearException(env);
    }
}

} // namespace host
