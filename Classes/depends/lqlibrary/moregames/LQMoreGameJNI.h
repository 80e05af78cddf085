#pragma once

#include "depends/lqlibrary/SingleTon.h"
#include "depends/lqlibrary/jni/JavaBridge.h"

/// The bridge to the maker's more-games service. It relies on another bridge to have stored the VM.
class LQMoreGameJNI : public SingleTon<LQMoreGameJNI>, private JavaBridge {
public:
    bool init(JNIEnv* env, jobject object);

    Method<void(int)> showMoreGameButton{*this, "showMoreGameButton",
                                         "JNI get Java method showMoreGameButton(int) Failed!"};
    Method<void(int)> hideMoreGameButton{*this, "hideMoreGameButton",
                                         "JNI get Java method hideMoreGameButton(int) Failed!"};
    Method<void(int, int)> showMoreGame{*this, "showMoreGame",
                                        "JNI get Java method showMoreGame(int, int) Failed!"};
    Method<void()> hideMoreGame{*this, "hideMoreGame", "JNI get Java method hideMoreGame() Failed!"};
};
