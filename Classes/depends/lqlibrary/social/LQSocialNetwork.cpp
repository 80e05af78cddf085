#include "depends/lqlibrary/social/LQSocialNetwork.h"

#include "depends/lqlibrary/social/LQSocialNetworkJNI.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefaults.h"

using namespace engine;

namespace {

void shareLastPicture() {
    const std::string path = userDefaults().getString(LQSystemFunction::kLastPictureKey);
    if (!path.empty()) {
        LQSocialNetworkJNI::getInstance()->shareWithImage(path);
    }
}

} // namespace

void LQSocialNetwork::shareWithImage(Image picture, std::function<void()> done) {
    auto onSaved = [this, done = std::move(done)](bool saved) {
        if (saved) {
            logDebug("shareWithImage--->1");
            shareLastPicture();
        } else {
            logDebug("shareWithImage--->2");
            callIfSet(networkResultCallback, kShareFailed);
        }
        callIfSet(done);
    };
    LQSystemFunction().saveToAlbum(std::move(picture), std::move(onSaved), "share");
}
