#include "depends/itemstore/VorelSdkBridge.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/SingleTon.h"
#include "depends/lqlibrary/analytics/LQAnalysis.h"
#include "depends/lqlibrary/moregames/KWMoreGamePandriJNI.h"
#include "depends/lqlibrary/moregames/LQMGManager.h"
#include "depends/lqlibrary/privacy/KWPrivacyManager.h"
#include "depends/lqlibrary/social/LQSocialNetworkJNI.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/core/WallClock.h"
#include "host/vm/StaticMethod.h"
#include "support/ServicesTest.h"

#include <jvmti.h>

#include <thread>

using namespace engine;
using namespace testing;

namespace {

struct MockAdsListener : KWAdsDelegate {
    MOCK_METHOD(void, onAdsLoaded, (int), (override));
    MOCK_METHOD(void, onAdsLoadFailed, (int, std::string), (override));
    MOCK_METHOD(void, onAdsClicked, (int), (override));
    MOCK_METHOD(void, onAdsExpanded, (int), (override));
    MOCK_METHOD(void, onAdsCollapsed, (int), (override));
    MOCK_METHOD(void, onAdsRewarded, (int, std::string, int, bool), (override));
};

struct BridgesTest : ServicesTest {
    /// Calls a service's native through the VM, from a thread that the VM has not seen before.
    template <typename... Arguments>
    static void callNative(const char* service, const char* name, const char* signature,
                           Arguments... arguments) {
        std::jthread([&] {
            JNIEnv* env = JNIHelper::getJNIEnv();
            const jclass type = env->FindClass(host::serviceClassName(service).c_str());
            const jobject object = JNIHelper::getJObject(type);
            env->CallVoidMethod(object, env->GetMethodID(type, name, signature), arguments...);
            EXPECT_FALSE(JNIHelper::clearException(env));
            JNIHelper::deleteGlobalRef(object);
        });
    }

    LQAdsManager& ads = *LQAdsManager::getInstance();
};

TEST(UnregisteredBridgesTest, GiveTheirDefaults) {
    LoggedErrors errors;
    const LQSystemFunction system;
    EXPECT_FALSE(LQAdsManager::getInstance()->showRewardAds("free"));
    EXPECT_FALSE(ZRTManager::getInstance()->getSwitchState("incentive_ad_2"));
    EXPECT_TRUE(system.checkNetworkAvailable());
    EXPECT_EQ(system.getAppVersionString(), "");
    EXPECT_THAT(errors.take(), ElementsAre("SystemFunctionManager::checkNetworkAvailable() failed!",
                                           "SystemFunctionManager::getAppVersionString() failed!"));

    MockFunction<void(bool)> done;
    EXPECT_CALL(done, Call(false));
    system.saveToAlbum(Image(1, 1), done.AsStdFunction(), "default");
}

TEST_F(BridgesTest, AdsEventsReachTheListenersAndThenTheCallbacksOnceTheGameIsPrepared) {
    StrictMock<MockAdsListener> listener;
    MockFunction<void(std::string, int, bool)> rewarded;
    ads.addDelegate(&listener);
    ads.setVellPrepared(false);
    callNative("KWAdsManager", "onAdsLoaded", "(I)V", 1);
    callNative("KWAdsManager", "onAdsClicked", "(I)V", 1);
    ads.setVellPrepared(true);
    callNative("KWAdsManager", "onAdsLoaded", "(I)V", 2);
    callNative("KWAdsManager", "onAdsFailed", "(ILjava/lang/String;)V", 3, nullptr);
    callNative("KWAdsManager", "onAdsClicked", "(I)V", 4);
    callNative("KWAdsManager", "onAdsExpanded", "(I)V", 5);
    callNative("KWAdsManager", "onAdsCollapsed", "(I)V", 6);
    callNative("KWAdsManager", "onAdsRewarded", "(Ljava/lang/String;IZ)V", nullptr, 7, JNI_TRUE);
    ads.rewardedCallback = [&, name = std::string(100, 'x')](std::string, int amount, bool skipped) {
        ads.rewardedCallback = nullptr;
        rewarded.Call(name.substr(99), amount, skipped);
    };

    const InSequence inOrder;
    EXPECT_CALL(listener, onAdsLoaded(2));
    EXPECT_CALL(listener, onAdsLoadFailed(3, "error"));
    EXPECT_CALL(listener, onAdsClicked(4));
    EXPECT_CALL(listener, onAdsExpanded(5));
    EXPECT_CALL(listener, onAdsCollapsed(6));
    EXPECT_CALL(listener, onAdsRewarded(3571, "", 7, true));
    EXPECT_CALL(rewarded, Call("x", 7, true)); // It outlives clearing itself.
    runFrames();
}

TEST_F(BridgesTest, TheBannerStaysUntilItsLastRequestIsWithdrawn) {
    const auto removes = [&] {
        takeCalls();
        ads.removeBannerAds();
        return takeCalls() == std::vector<std::string>{"removeBannerAds[]"};
    };
    EXPECT_TRUE(removes());
    ads.showBannerAds();
    EXPECT_THAT(takeCalls(), ElementsAre(R"(showBannerAds["main"])", "setBannerAdsVisibility[true]"));
    ads.showBannerAds();
    EXPECT_FALSE(removes());
    EXPECT_TRUE(removes());

    ads.showBannerAds();
    ads.showBannerAds();
    ads.setBannerVisibility(false);
    EXPECT_TRUE(removes());
}

TEST_F(BridgesTest, ArgumentsArriveWholeAndInJavasOrder) {
    LQMGManager::getInstance()->showMoreIconPandri(520, 10, 60, 70);
    LQSystemFunction().rateUs();
    LQSystemFunction().makeToast("never shown");
    LQAnalysis::getInstance()->sendEvent("美甲💅", "\"a\\b\"\n", {{"色", "pink"}});
    LQAnalysis::getInstance()->sendEvent("not UTF-8: \xff", "");
    EXPECT_THAT(takeCalls(), ElementsAre("showMoreIcon[60,70,520,10]", "rating[]",
                                         R"(sendEvent["美甲💅","\"a\\b\"\n",{"色":"pink"}])",
                                         "sendEvent[\"not UTF-8: \uFFFD\",\"\",\"\"]"));
}

TEST_F(BridgesTest, TimedEventsShareOneStopwatchOfWholeSeconds) {
    LQAnalysis& analysis = *LQAnalysis::getInstance();
    wallClock().set(900);
    analysis.beginEvent("A");
    wallClock().advance(100.9);
    analysis.beginEvent("B");
    wallClock().advance(36.3);
    analysis.endEvent("A");
    EXPECT_THAT(takeCalls(), ElementsAre(R"(sendEvent["A","37",""])"));
}

TEST_F(BridgesTest, LocalReferencesDoNotPileUp) {
    // Kept alive by leaked references, these texts would not fit in the VM's heap.
    const std::string text(1 << 20, 'x');
    for (int i = 0; i < 40; ++i) {
        ads.rewardUiShow(text);
        host::callStatic<std::string>(JNIHelper::getJNIEnv(), "Calls", "take");
    }
    EXPECT_THAT(errors.take(), IsEmpty());
}

TEST_F(BridgesTest, OneShotAnswersRunOnceAndAnEmptyCallbackKeepsTheLast) {
    int accepted = 0;
    int rated = 0;
    KWPrivacyManager::getInstance()->showLoginPrivacyDialog([&] { ++accepted; });
    KWPrivacyManager::getInstance()->showLoginPrivacyDialog({});
    LQSystemFunction().go2MarketDetail([&] { ++rated; });
    LQSystemFunction().go2MarketDetail({});
    ASSERT_THAT(desktop.alerts, SizeIs(2));
    desktop.alerts[0].answer(true);
    desktop.alerts[1].answer(true);
    runFrames();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(rated, 1);
}

TEST_F(BridgesTest, TheOfferWallsCallbackHearsEveryLaterReward) {
    callNative("KWMoreGame", "integralWallReward", "(I)V", 100);
    runFrames();
    int total = 0;
    LQMGManager::getInstance()->showIntegralWall([&](int amount) { total += amount; });
    callNative("KWMoreGame", "integralWallReward", "(I)V", 2);
    callNative("KWMoreGame", "integralWallReward", "(I)V", 3);
    runFrames();
    EXPECT_EQ(total, 5);
}

TEST_F(BridgesTest, ADestroyedSystemBridgeDropsItsCallbacks) {
    LQSystemFunction().go2MarketDetail([] { ADD_FAILURE(); });
    callNative("LQSystemFunction", "nativeDestroy", "()V");
    runFrames();
    EXPECT_EQ(LQSystemFunction().densityScale(), 0);
    EXPECT_THAT(errors.take(), ElementsAre("SystemFunctionManager::densityScale() failed!"));
}

/// The Java objects that native code holds by global references, as the VM counts them.
int globalReferences(JavaVM* vm) {
    jvmtiEnv* tools = nullptr;
    jvmtiCapabilities tagging{};
    tagging.can_tag_objects = 1;
    if (vm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2) != JNI_OK ||
        tools->AddCapabilities(&tagging) != JVMTI_ERROR_NONE) {
        ADD_FAILURE() << "the VM cannot count its references";
        return -1;
    }
    jvmtiHeapCallbacks callbacks{};
    // Nothing is followed beyond the roots.
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong,
                                           jlong, jlong, jlong*, jlong*, jint, void* count) -> jint {
        *static_cast<int*>(count) += kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL;
        return 0;
    };
    int count = 0;
    tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count);
    tools->DisposeEnvironment();
    return count;
}

TEST_F(BridgesTest, LeaveNoJavaObjectsInAVmThatIsKeptForLaterServices) {
    JavaVM* vm = nullptr;
    ASSERT_EQ(JNIHelper::getJNIEnv()->GetJavaVM(&vm), JNI_OK);
    services.reset();
    const int heldAfterOneRun = globalReferences(vm);

    // The next test, with new bridges in the same VM.
    SingleTons::renewAll();
    std::string error;
    services = host::JavaServices::start(options, desktop, error);
    ASSERT_TRUE(services) << error;
    services.reset();
    EXPECT_EQ(globalReferences(vm), heldAfterOneRun);
}

struct FlawedServiceTest : ServicesTest {
    void SetUp() override {
        ServicesTest::SetUp();
        env = JNIHelper::getJNIEnv();
        type = defineFlawedService(env);
        ASSERT_TRUE(type);
        service = JNIHelper::getJObject(type);
    }

    void TearDown() override {
        JNIHelper::deleteGlobalRef(env, service);
        ServicesTest::TearDown();
    }

    /// A VM takes a class only once, and the tests of a process share one VM.
    static jclass defineFlawedService(JNIEnv* env) {
        static const jclass defined = [env] {
            const std::string code = readWholeFile(SALON_FLAWED_SERVICE).value_or("");
            const jclass local =
                env->DefineClass("FlawedService", nullptr, reinterpret_cast<const jbyte*>(code.data()),
                                 static_cast<jsize>(code.size()));
            return static_cast<jclass>(JNIHelper::makeGlobalRef(env, local));
        }();
        return defined;
    }

    template <typename Bridge>
    bool registerWith() {
        return Bridge::getInstance()->init(env, env->NewLocalRef(service));
    }

    int pagesShown() { return env->GetIntField(service, env->GetFieldID(type, "pagesShown", "I")); }

    JNIEnv* env = nullptr;
    jclass type = nullptr;
    jobject service = nullptr;
};

TEST_F(FlawedServiceTest, AnObjectKeptFirstServesTheMethodsAheadOfTheMissingOne) {
    EXPECT_FALSE(registerWith<VorelSdkBridge>());
    EXPECT_THAT(errors.take(),
                ElementsAre(HasSubstr("NoSuchMethodError"), "get method_getSwitchState id Failed!"));

    const ZRTManager& store = *ZRTManager::getInstance();
    EXPECT_TRUE(store.showRatingntrance());
    EXPECT_FALSE(store.getSwitchState("incentive_ad_2"));
    store.showUserCenter();
    EXPECT_EQ(pagesShown(), 0);
}

TEST_F(FlawedServiceTest, AnObjectKeptLastServesNothing) {
    EXPECT_FALSE(registerWith<KWMoreGamePandriJNI>());
    LQMGManager::getInstance()->showMoreGamePandri();
    EXPECT_EQ(pagesShown(), 0);
    EXPECT_THAT(errors.take(),
                ElementsAre(_, HasSubstr("method showMoreIcon"), "JNI call showMoreGame() Failed!"));
}

TEST_F(FlawedServiceTest, AnExceptionIsLoggedAndCleared) {
    EXPECT_TRUE(registerWith<LQSocialNetworkJNI>());
    LQSocialNetworkJNI::getInstance()->shareWithImage("a.png");
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("no room for a.png")));
    EXPECT_FALSE(env->ExceptionCheck());
}

} // namespace
