#pragma once

#include "depends/lqlibrary/SingleTon.h"
#include "depends/lqlibrary/jni/JavaBridge.h"

#include <functional>

/// The bridge to the partner's more-games service. It relies on another bridge to have stored the VM.
class KWMoreGamePandriJNI : public SingleTon<KWMoreGamePandriJNI>, private JavaBridge {
public:
    bool init(JNIEnv* env, jobject object);

    void showMoreGame();
    bool hasMoreGame() { return _hasMoreGame(); }
    void showMoreIcon(int width, int height, int x, int y) { _showMoreIcon(width, height, x, y); }
    void hideMoreIcon() { _hideMoreIcon(); }

    bool hasIntegralWall() { return _hasIntegralWall(); }
    void showIntegralWall(std::function<void(int amount)> onReward);
    /// Main thread.
    void onIntegralWallReward(int amount);

private:
    std::function<void(int)> _onReward;

    Method<void()> _showMoreGame{*this, "showMoreGame", "JNI get Java method showMoreGame() Failed!",
                                 "JNI call showMoreGame() Failed!"};
    Method<void(int, int, int, int)> _showMoreIcon{
        *this, "showMoreIcon",
        "JNI get Java method showMoreIcon(int width, int height, int x, int y) Failed!",
        "JNI call showMoreIcon(int width, int height, int x , int y) Failed!"};
    Method<bool()> _hasMoreGame{*this, "hasMoreGame", "JNI get Java method _hasMoreGame() Failed!",
                                "JNI call hasMoreGame() Failed!"};
    Method<bool()> _hasIntegralWall{*this, "hasIntegralWall",
                                    "JNI get Java method _hasIntegralWall() Failed!",
                                    "JNI call hasIntegralWall() Failed!"};
    Method<void()> _hideMoreIcon{*this, "hideMoreIcon", "JNI get Java method _hideMoreIcon() Failed!",
                                 "JNI call hideMoreIcon() Failed!"};
    Method<void()> _showIntegralWall{*this, "showIntegralWall",
                                     "JNI get Java method _showIntegralWall() Failed!",
                                     "JNI call showIntegralWall() Failed!"};
};
