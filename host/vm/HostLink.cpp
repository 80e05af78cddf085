/*
 * Joins the native methods of a Java class to a ServiceHost and carries the answers back.
 * bindNatives() registers the functions, which convert their arguments and pass a request to
 * askHost(). A HostLink sets the link when it is made and clears it when destroyed; the link is
 * thread-local, so both must happen on the main thread.
 */
#include "host/vm/HostLink.h"

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "host/vm/StaticMethod.h"

#include <iterator>

namespace host {
namespace {

/// Set on the main thread alone, so that a native can tell by it where it runs.
thread_local struct {
    JNIEnv* env = nullptr;
    ServiceHost* host = nullptr;
} linked;

/// What the game asks for itself takes effect at once, so that no touch slips in ahead of an overlay.
void askHost(std::function<void(ServiceHost&)> request) {
    if (linked.host) {
        request(*linked.host);
        return;
    }
    engine::mainQueue().post([request = std::move(request)] {
        // Looked up again when the task runs, as the link may be gone by then; the request is then
        // dropped.
        if (linked.host) {
            request(*linked.host);
        }
    });
}

// Keeps only the request's number, so the answer may come long after the native has returned.
// Without a linked environment it is dropped.
ServiceHost::Answer answerTo(int request) {
    return [request](bool value) {
        if (linked.env) {
            callStatic(linked.env, "Host", "answer", request, value);
        }
    };
}

void playVideo(JNIEnv*, jclass, jint request) {
    askHost([request](ServiceHost& host) { host.playVideo(answerTo(request)); });
}

void showAlert(JNIEnv* env, jclass, jstring javaText, jstring javaCancelText, jint request) {
    // Both texts are copied out now, because a jstring is a local reference and cannot be used
    // once the native has returned or on another thread.
    const std::string text = jni::toText(env, javaText);
    const std::string cancelText = jni::toText(env, javaCancelText);
    askHost([=](ServiceHost& host) { host.showAlert(text, cancelText, answerTo(request)); });
}

void quit(JNIEnv*, jclass) {
    askHost(&ServiceHost::quit);
}

void setMultiTouchEnabled(JNIEnv*, jclass, jboolean enabled) {
    askHost([enabled](ServiceHost& host) { host.setMultiTouchEnabled(enabled == JNI_TRUE); });
}

template <engine::LogPriority priority>
void logLine(JNIEnv* env, jclass, jstring line) {
    // Passed as an argument to "%s", so that percent signs in the line are not read as a format.
    engine::logMessage(priority, "java", "%s", jni::toText(env, line).c_str());
}

// The cast hides the function's type from the compiler, so the signature must be matched by hand:
// "(I)V" is one jint and no result.
template <typename Function>
JNINativeMethod native(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

} // namespace

HostLink::HostLink(JNIEnv* env, ServiceHost& host) {
    linked = {env, &host};
}

HostLink::~HostLink() {
    linked = {};
}

bool HostLink::bindNatives(JNIEnv* env) {
    const JNINativeMethod natives[] = {
        native("nativePlayVideo", "(I)V", &playVideo),
        native("nativeShowAlert", "(Ljava/lang/String;Ljava/lang/String;I)V", &showAlert),
        native("quit", "()V", &quit),
        native("setMultiTouchEnabled", "(Z)V", &setMultiTouchEnabled),
        native("logDebug", "(Ljava/lang/String;)V", &logLine<engine::LogPriority::Debug>),
        native("logError", "(Ljava/lang/String;)V", &logLine<engine::LogPriority::Error>),
    };
    const jni::LocalFrame frame(env);
    if (const jclass type = env->FindClass(serviceClassName("Host").c_str())) {
        env->RegisterNatives(type, natives, std::size(natives));
    }
    // A class or method that is not found leaves a Java exception pending, which is cleared here
    // and reported as false.
    return !JNIHelper::clearException(env);
}

} // namespace host
