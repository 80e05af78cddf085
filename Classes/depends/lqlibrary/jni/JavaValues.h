#pragma once

#include <jni.h>

#include <map>
#include <string>

/// Carries values between C++ and Java.
namespace jni {

using TextMap = std::map<std::string, std::string>;

/// Frees the local references made during its life. The main thread never returns to Java, so nothing
/// else would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : _env(env), _pushed(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (_pushed) {
            _env->PopLocalFrame(nullptr);
        }
    }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv* _env;
    bool _pushed;
};

// Texts are real UTF-8 both ways, not JNI's modified form, which has no four-byte characters.

/// `whenNull` stands in for a null string.
std::string toText(JNIEnv* env, jstring text, const char* whenNull = "");

// Objects come as local references. If one cannot be made it is null, with the exception left pending.
jvalue toJava(JNIEnv* env, const std::string& text);
jvalue toJava(JNIEnv* env, const TextMap& map);

inline jvalue toJava(JNIEnv*, bool value) {
    return {.z = value};
}

inline jvalue toJava(JNIEnv*, int value) {
    return {.i = value};
}

/// How a type is written in a JNI signature.
template <typename T>
inline constexpr const char* kTypeCode = nullptr;
template <>
inline constexpr const char* kTypeCode<void> = "V";
template <>
inline constexpr const char* kTypeCode<bool> = "Z";
template <>
inline constexpr const char* kTypeCode<int> = "I";
template <>
inline constexpr const char* kTypeCode<float> = "F";
template <>
inline constexpr const char* kTypeCode<std::string> = "Ljava/lang/String;";
template <>
inline constexpr const char* kTypeCode<TextMap> = "Ljava/util/HashMap;";

template <typename Result, typename... Arguments>
std::string signatureOf() {
    std::string signature = "(";
    (signature.append(kTypeCode<Arguments>), ...);
    return signature.append(")").append(kTypeCode<Result>);
}

} // namespace jni
