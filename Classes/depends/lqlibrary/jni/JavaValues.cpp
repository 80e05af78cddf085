#include "depends/lqlibrary/jni/JavaValues.h"

namespace jni {
namespace {

/// What it takes to have Java itself convert between its strings and UTF-8. Kept for the VM's life.
struct Utf8Codec {
    explicit Utf8Codec(JNIEnv* env) {
        const LocalFrame frame(env);
        stringClass = static_cast<jclass>(env->NewGlobalRef(env->FindClass("java/lang/String")));
        charsetName = env->NewGlobalRef(env->NewStringUTF("UTF-8"));
        fromBytes = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
        getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    }

    jclass stringClass;
    jobject charsetName;
    jmethodID fromBytes;
    jmethodID getBytes;
};

const Utf8Codec& utf8Codec(JNIEnv* env) {
    static const Utf8Codec codec(env);
    return codec;
}

} // namespace

std::string toText(JNIEnv* env, jstring text, const char* whenNull) {
    if (!text) {
        return whenNull;
    }
    const LocalFrame frame(env);
    const Utf8Codec& codec = utf8Codec(env);
    const auto bytes =
        static_cast<jbyteArray>(env->CallObjectMethod(text, codec.getBytes, codec.charsetName));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return whenNull;
    }
    const jsize length = env->GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jvalue toJava(JNIEnv* env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->ExceptionCheck() ? nullptr : env->NewByteArray(length);
    if (!bytes) {
        return {.l = nullptr};
    }
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    const Utf8Codec& codec = utf8Codec(env);
    const jobject string = env->NewObject(codec.stringClass, codec.fromBytes, bytes, codec.charsetName);
    env->DeleteLocalRef(bytes);
    return {.l = string};
}

jvalue toJava(JNIEnv* env, const TextMap& map) {
    const jclass type = env->ExceptionCheck() ? nullptr : env->FindClass("java/util/HashMap");
    if (!type) {
        return {.l = nullptr};
    }
    const jmethodID put =
        env->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    const jobject hashMap = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    for (const auto& [key, value] : map) {
        const LocalFrame frame(env);
        const jvalue pair[] = {toJava(env, key), toJava(env, value)};
        if (env->ExceptionCheck()) {
            return {.l = nullptr};
        }
        env->CallObjectMethodA(hashMap, put, pair);
    }
    return {.l = hashMap};
}

} // namespace jni
