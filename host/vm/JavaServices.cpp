#include "host/vm/JavaServices.h"

#include "host/vm/HostLink.h"
#include "host/vm/JavaVm.h"
#include "host/vm/PicturesFolder.h"
#include "host/vm/ServiceSwitches.h"
#include "host/vm/StaticMethod.h"

#include <dlfcn.h>
#include <nlohmann/json.hpp>

namespace host {
namespace {

namespace fs = std::filesystem;

/// The file of the game's library that this program is linked to, so that the VM loads no second copy.
fs::path gameLibrary() {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&JNIHelper::getJNIEnv), &info);
    std::error_code ignored;
    return fs::canonical(info.dli_fname ? info.dli_fname : "", ignored);
}

bool startServices(JNIEnv* env, const fs::path& library, const JavaServices::Options& options) {
    if (options.recordCalls) {
        callStatic(env, "Calls", "startRecording");
    }
    const fs::path album = options.album.empty() ? picturesFolder() / "Pearl Salon" : options.album;
    return callStatic<bool>(env, "Services", "start", library.string(), options.assets.string(),
                            album.string(), options.version, options.opener);
}

void applySwitch(JNIEnv* env, std::string_view name, std::string_view value) {
    callStatic(env, "Services", "setSwitch", std::string(name), std::string(value));
}

} // namespace

struct JavaServices::Impl {
    Impl(std::unique_ptr<JavaVm> started, ServiceHost& host)
        : vm(std::move(started)), link(vm->env(), host) {}

    std::unique_ptr<JavaVm> vm;
    HostLink link;
};

std::unique_ptr<JavaServices> JavaServices::start(const Options& options, ServiceHost& host,
                                                  std::string& error) {
    const fs::path library = gameLibrary();
    const fs::path jar =
        options.jar.empty() ? library.parent_path() / "pearlsalon-services.jar" : options.jar;
    if (std::error_code ignored; !fs::is_regular_file(jar, ignored)) {
        error = "cannot find the Java services in " + jar.string();
        return nullptr;
    }
    const fs::path vmLibrary = options.vm.empty() ? SALON_JVM_LIBRARY : options.vm;
    std::unique_ptr<JavaVm> vm = JavaVm::start(vmLibrary, jar, options.checkJni, error);
    if (!vm) {
        return nullptr;
    }
    JNIEnv* env = vm->env();
    if (!HostLink::bindNatives(env)) {
        error = "cannot load the Java services from " + jar.string();
        return nullptr;
    }
    std::unique_ptr<JavaServices> services(new JavaServices(std::make_unique<Impl>(std::move(vm), host)));
    for (const ServiceSwitch& each : serviceSwitches()) {
        applySwitch(env, each.name, each.values.front());
    }
    if (!startServices(env, library, options)) {
        error = "the Java services cannot register with " + library.string();
        return nullptr;
    }
    return services;
}

JavaServices::JavaServices(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

JavaServices::~JavaServices() {
    callStatic(_impl->vm->env(), "Services", "stop");
}

bool JavaServices::setSwitch(const std::string& name, const std::string& value) {
    const bool known = isServiceSwitch(name, value);
    if (known) {
        applySwitch(_impl->vm->env(), name, value);
    }
    return known;
}

nlohmann::json JavaServices::takeCalls() {
    const std::string text = callStatic<std::string>(_impl->vm->env(), "Calls", "take");
    nlohmann::json calls = nlohmann::json::parse(text, nullptr, false);
    return calls.is_array() ? calls : nlohmann::json::array();
}

void JavaServices::waitUntilIdle() {
    callStatic(_impl->vm->env(), "Worker", "awaitIdle");
}

} // namespace host
