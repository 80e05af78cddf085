#pragma once

#include <jni.h>

#include <filesystem>
#include <memory>
#include <string>

namespace host {

/// The process's one Java VM, sized for a few small classes. It belongs to the thread that starts it.
class JavaVm {
public:
    /// On failure gives null, and in `error` one line for the user.
    [[nodiscard]] static std::unique_ptr<JavaVm> start(const std::filesystem::path& vmLibrary,
                                                       const std::filesystem::path& jar, bool checkJni,
                                                       std::string& error);

    JavaVm(JavaVM* vm, JNIEnv* env) : _vm(vm), _env(env) {}
    JavaVm(const JavaVm&) = delete;
    JavaVm& operator=(const JavaVm&) = delete;
    ~JavaVm() { _vm->DestroyJavaVM(); }

    JNIEnv* env() const { return _env; }

private:
    JavaVM* _vm;
    JNIEnv* _env;
};

} // namespace host
