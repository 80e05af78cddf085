// Built into each executable, because the sanitizer runtimes look for these functions there.
#ifdef __SANITIZE_ADDRESS__

#define SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used)) const char*

/// The Java VM raises and handles segmentation faults as part of its normal work. And the leak checker
/// can misread the thread-local storage of a library opened at run time, as the VM is, and crash on it.
SANITIZER_HOOK __asan_default_options() {
    return "handle_segv=0:intercept_tls_get_addr=0";
}

SANITIZER_HOOK __lsan_default_options() {
    return "print_suppressions=0";
}

/// Neither the VM nor Mesa gives everything back before the process ends.
SANITIZER_HOOK __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libjava.so\n"
           "leak:libjimage.so\n"
           "leak:libzip.so\n"
           "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libLLVM\n";
}

/// Libraries stay loaded to the end. The caches of an unloaded GL driver would count as leaks, and their
/// frames would have no name for a suppression to match.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) noexcept {
    return 0;
}

#endif
