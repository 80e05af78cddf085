/*
 * Brings up the embedded Java VM, calls the services' static methods in it and shuts it down or
 * parks it. `start` finds the library and the jar, takes a VM, binds the natives, sets the
 * switches to their defaults and then starts the services; each failure ends in null and an error
 * text. The VM has one owner at a time: a running `Impl`, or `kept` between services that leave it
 * running.
 */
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
    // Looks up the loaded file that holds the address of a known function. If that fails, `info`
    // stays zeroed, and the error code makes `canonical` give an empty path instead of throwing.
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&JNIHelper::getJNIEnv), &info);
    std::error_code ignored;
    return fs::canonical(info.dli_fname ? info.dli_fname : "", ignored);
}

bool startServices(JNIEnv* env, const fs::path& library, const JavaServices::Options& options) {
    // Recording is on before the services start, so it also covers what happens during `start`.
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

/// A VM, and what it was started from.
struct StartedVm {
    fs::path library;
    fs::path jar;
    std::unique_ptr<JavaVm> vm;
};

/// What services that keep the VM leave to later ones, until `endKeptVm`.
StartedVm& kept = *new StartedVm;

StartedVm startVm(const fs::path& library, const fs::path& jar, bool checkJni, std::string& error) {
    // `checkJni` is not compared, so a VM that is taken over may differ from the request in that.
    // The exchange empties `kept`, which leaves the caller as the sole owner.
    if (kept.vm && kept.library == library && kept.jar == jar) {
        return std::exchange(kept, {});
    }
    return {library, jar, JavaVm::start(library, jar, checkJni, error)};
}

} // namespace

struct JavaServices::Impl {
    Impl(StartedVm vm, ServiceHost& host, bool keepsVm)
        : started(std::move(vm)), link(env(), host), keepsVm(keepsVm) {}
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        if (keepsVm) {
            kept = std::move(started);
        }
    }

    JNIEnv* env() const { return started.vm->env(); }

    // Must stay above `link`, whose initializer calls `env()` and so needs the VM in place.
    StartedVm started;
    HostLink link;
    bool keepsVm;
};

std::unique_ptr<JavaServices> JavaServices::start(const Options& options, ServiceHost& host,
                                                  std::string& error) {
    const fs::path library = gameLibrary();
    const fs::path jar =
        options.jar.empty() ? library.parent_path() / "pearlsalon-services.jar" : options.jar;
    // Checked before the VM starts, since a missing jar would otherwise cost the process its one
    // VM.
    if (std::error_code ignored; !fs::is_regular_file(jar, ignored)) {
        error = "cannot find the Java services in " + jar.string();
        return nullptr;
    }
    const fs::path vmLibrary = options.vm.empty() ? SALON_JVM_LIBRARY : options.vm;
    StartedVm vm = startVm(vmLibrary, jar, options.checkJni, error);
    if (!vm.vm) {
        return nullptr;
    }
    JNIEnv* env = vm.vm->env();
    if (!HostLink::bindNatives(env)) {
        error = "cannot load the Java services from " + jar.string();
        return nullptr;
    }
    std::unique_ptr<JavaServices> services(
        new JavaServices(std::make_unique<Impl>(std::move(vm), host, options.keepsVm)));
    // A VM taken from `kept` may still hold values that earlier services set, so each switch goes
    // back to its first value, such as "on" for "network".
    for (const ServiceSwitch& each : serviceSwitches()) {
        applySwitch(env, each.name, each.values.front());
    }
    if (!startServices(env, library, options)) {
        error = "the Java services cannot register with " + library.string();
        // Leaving here destroys `services`, so "stop" is called, and the VM is kept if the options
        // say so.
        return nullptr;
    }
    return services;
}

JavaServices::JavaServices(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

JavaServices::~JavaServices() {
    // Runs while `_impl` still holds the link and the VM; both are released after this body.
    callStatic(_impl->env(), "Services", "stop");
    // The VM may stay for later services, but not for this game.
    JNIHelper::forgetVm();
}

bool JavaServices::setSwitch(const std::string& name, const std::string& value) {
    const bool known = isServiceSwitch(name, value);
    if (known) {
        applySwitch(_impl->env(), name, value);
    }
    return known;
}

nlohmann::json JavaServices::takeCalls() {
    const std::string text = callStatic<std::string>(_impl->env(), "Calls", "take");
    // Parsing without exceptions turns bad text, and the empty text of a failed call, into a value
    // that is no array. The caller then gets an empty array.
    nlohmann::json calls = nlohmann::json::parse(text, nullptr, false);
    return calls.is_array() ? calls : nlohmann::json::array();
}

void JavaServices::endKeptVm() {
    // Replacing the old value destroys its `JavaVm`, which shuts the VM down. With nothing kept
    // this has no effect.
    kept = {};
}

void JavaServices::waitUntilIdle() {
    callStatic(_impl->env(), "Worker", "awaitIdle");
}

} // namespace host
