/*
 * Offers the Java analytics service as ordinary C++ functions. The `Method` members that reach
 * Java are private, and the public functions forward to them. `init` has to register the Java
 * object before events can arrive there.
 */
#pragma once

#include "depends/lqlibrary/SingleTon.h"
#include "depends/lqlibrary/jni/JavaBridge.h"

#include <string>

/// The bridge to the Java analytics service. The game uses it through `LQAnalysis`.
class AnalyticsJNI : public SingleTon<AnalyticsJNI>, private JavaBridge {
public:
    bool init(JNIEnv* env, jobject object);

    void sendEvent(const std::string& name, const std::string& value);
    void sendEvent(const std::string& name, const std::string& value, const jni::TextMap& parameters);
    void setDebugMode(bool debug) { _setDebugMode(debug); }
    bool getDebugMode() { return _getDebugMode(); }
    void endSession() { _endSession(); }

private:
    // This and the next member look up the same Java name. Their types tell the overloads apart:
    // three texts here, two texts and a map there.
    Method<void(std::string, std::string, std::string)> _sendEvent{
        *this, "sendEvent", "JNI get Java method sendEvent(String, String) Failed!"};
    Method<void(std::string, std::string, jni::TextMap)> _sendEventWithMap{
        *this, "sendEvent", "JNI get Java method sendEvent(String, HashMap) Failed!"};
    Method<void(bool)> _setDebugMode{*this, "setDebugMode", "JNI get Java method setDubugMode Failed!"};
    Method<void()> _endSession{*this, "endSession", "JNI get Java method endSession Failed!"};
    Method<bool()> _getDebugMode{*this, "getDebugMode", "JNI get Java method getDebugMode Failed!"};
};
