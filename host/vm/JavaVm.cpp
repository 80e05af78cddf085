#include "host/vm/JavaVm.h"

#include "engine/core/Log.h"

#include <dlfcn.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace host {
namespace {

/// A starting VM takes the encoding of file names from the environment's locale, and switches the whole
/// process to that locale, decimal comma included. This gives it UTF-8, and then undoes the switch.
class Utf8LocaleScope {
public:
    Utf8LocaleScope() {
        if (const char* value = std::getenv(kVariable)) {
            _variable = value;
        }
        setenv(kVariable, "C.UTF-8", 1);
    }
    Utf8LocaleScope(const Utf8LocaleScope&) = delete;
    Utf8LocaleScope& operator=(const Utf8LocaleScope&) = delete;
    ~Utf8LocaleScope() {
        _variable ? setenv(kVariable, _variable->c_str(), 1) : unsetenv(kVariable);
        std::setlocale(LC_ALL, _locale.c_str());
    }

private:
    static constexpr const char* kVariable = "LC_ALL";

    std::optional<std::string> _variable;
    std::string _locale = std::setlocale(LC_ALL, nullptr);
};

/// The VM only speaks when something is wrong, and would otherwise do so on standard output.
jint logVmOutput(FILE*, const char* format, va_list arguments) {
    char text[2048];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    std::string_view line(text);
    line = line.substr(0, line.find_last_not_of('\n') + 1);
    if (!line.empty()) {
        engine::logMessage(engine::LogPriority::Error, "java", "%.*s", static_cast<int>(line.size()),
                           line.data());
    }
    return length;
}

std::vector<std::string> vmFlags(const std::filesystem::path& jar, bool checkJni) {
    std::vector<std::string> flags = {
        "-Djava.class.path=" + jar.string(),
        "-Xmx32m",
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
        // Mapped, the shared class archive stays resident whole. Loading only the classes in use takes less.
        "-Xshare:off",
        // The VM puts its guard pages this far down the main thread's stack too.
        "-Xss8m",
        // SIGTERM and SIGINT are the host's.
        "-Xrs",
        // No files or sockets left behind, not even by a crash.
        "-XX:-UsePerfData",
        "-XX:+DisableAttachMechanism",
        "-XX:+ErrorFileToStderr",
    };
    if (checkJni) {
        flags.emplace_back("-Xcheck:jni");
    }
    return flags;
}

} // namespace

std::unique_ptr<JavaVm> JavaVm::start(const std::filesystem::path& vmLibrary,
                                      const std::filesystem::path& jar, bool checkJni, std::string& error) {
    void* library = dlopen(vmLibrary.c_str(), RTLD_NOW | RTLD_GLOBAL);
    void* createVm = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!createVm) {
        error = std::string("cannot load the Java VM: ") + dlerror();
        return nullptr;
    }

    std::vector<std::string> flags = vmFlags(jar, checkJni);
    char outputHook[] = "vfprintf";
    std::vector<JavaVMOption> options = {{outputHook, reinterpret_cast<void*>(&logVmOutput)}};
    for (std::string& flag : flags) {
        options.push_back({flag.data(), nullptr});
    }
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    const Utf8LocaleScope locale;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    const jint status = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(createVm)(&vm, &env, &arguments);
    if (status != JNI_OK) {
        error = engine::formatText("cannot start the Java VM (error %d)", status);
        return nullptr;
    }
    return std::make_unique<JavaVm>(vm, static_cast<JNIEnv*>(env));
}

} // namespace host
