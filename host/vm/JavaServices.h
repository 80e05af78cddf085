#pragma once

#include "host/vm/ServiceHost.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace host {

/// The embedded Java VM with the eight services that run in it. A process can start only one VM in its
/// life, but services that keep it let later ones start in it. Use it from the main thread, and destroy it
/// before the `ServiceHost`.
class JavaServices {
public:
    struct Options {
        std::filesystem::path assets;
        /// Where pictures are saved; it is made at the first save. Empty: "Pearl Salon" in the user's
        /// Pictures folder.
        std::filesystem::path album;
        std::string version;
        /// The program that is given a shared picture. Empty: none is started, and sharing succeeds.
        std::string opener = "xdg-open";
        /// The VM's library. Empty: that of the Java which the game was built with.
        std::filesystem::path vm{};
        /// The services' classes. Empty: the jar beside the game's library.
        std::filesystem::path jar{};
        /// Keeps the calls for `takeCalls`.
        bool recordCalls = false;
        /// Has the VM report any misuse of JNI.
        bool checkJni = false;
        /// Leaves the VM running when the services stop. The next services of the process with the same
        /// `vm` and `jar` start in it, with its first flags. Whoever keeps it ends it with `endKeptVm`.
        bool keepsVm = false;
    };

    /// Starts the VM, which loads the game's library and registers the services with it. The game is not
    /// launched by this. On failure gives null, and in `error` one line for the user.
    [[nodiscard]] static std::unique_ptr<JavaServices> start(const Options& options, ServiceHost& host,
                                                             std::string& error);

    /// Lets the callbacks under way finish, then shuts the VM down. The game's calls do nothing afterwards.
    ~JavaServices();

    /// False, and nothing changes, when `serviceSwitches()` has no such name or value.
    [[nodiscard]] bool setSwitch(const std::string& name, const std::string& value);

    /// The game's calls since the last time, as `[{"method": "showBannerAds", "args": ["main"]}]`.
    nlohmann::json takeCalls();

    /// Shuts down the VM that stopped services left running, if any; no VM can start after it in this
    /// process. A program that keeps the VM calls it before it ends: a VM that checks JNI and is still
    /// running at the exit prints a page of warnings about the process's signal handlers.
    static void endKeptVm();

    /// Returns once every callback under way has put its work in the main queue. An open alert or a
    /// running video is not waited for.
    void waitUntilIdle();

private:
    struct Impl;

    explicit JavaServices(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> _impl;
};

} // namespace host
