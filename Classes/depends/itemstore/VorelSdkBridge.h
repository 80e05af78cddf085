#pragma once

#include "depends/lqlibrary/SingleTon.h"
#include "depends/lqlibrary/jni/JavaBridge.h"

#include <string>

/// The bridge to the Java store SDK. The game uses it through `ZRTManager`.
class VorelSdkBridge : public SingleTon<VorelSdkBridge>, private JavaBridge {
public:
    bool init(JNIEnv* env, jobject object);

    bool showRatingntrance() { return _showRatingentrance(); }
    bool getSwitchState(const std::string& name) { return _getSwitchState(name); }
    void showUserCenter() { showPage(_showUserCenter, "showUserCenter"); }
    void showQuilloMoreGame() { showPage(_showQuilloMoreGame, "showQuilloMoreGame"); }

private:
    static void showPage(const Method<void()>& method, const std::string& name);

    Method<bool()> _showRatingentrance{*this, "showRatingentrance",
                                       "get method_showRatingntrance id Failed!"};
    Method<bool(std::string)> _getSwitchState{*this, "getSwitchState",
                                              "get method_getSwitchState id Failed!"};
    Method<void()> _showUserCenter{*this, "showUserCenter", "get method_showUserCenterid Failed!"};
    Method<void()> _showQuilloMoreGame{*this, "showQuilloMoreGame",
                                       "get method_showQuilloMoreGame id Failed!"};
};
