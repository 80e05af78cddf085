#pragma once

#include "host/vm/ServiceHost.h"

#include <jni.h>

namespace host {

/// While it lives, the natives of the Java class `Host` lead to a `ServiceHost`. Made and destroyed on
/// the main thread, one at a time.
class HostLink {
public:
    HostLink(JNIEnv* env, ServiceHost& host);
    HostLink(const HostLink&) = delete;
    HostLink& operator=(const HostLink&) = delete;
    ~HostLink();

    /// False when the class or one of its natives is missing.
    [[nodiscard]] static bool bindNatives(JNIEnv* env);
};

} // namespace host
