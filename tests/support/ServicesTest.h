#pragma once

#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "engine/core/MainQueue.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "host/vm/JavaServices.h"
#include "support/LoggedErrors.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

/// Keeps what the services ask of the host, for the test to answer.
struct RecordingHost : host::ServiceHost {
    struct Alert {
        std::string text;
        std::string cancelText;
        Answer answer;
    };

    void playVideo(Answer completed) override { videos.push_back(completed); }
    void showAlert(const std::string& text, const std::string& cancelText, Answer confirmed) override {
        alerts.push_back({text, cancelText, confirmed});
    }
    void quit() override { hasQuit = true; }
    void setMultiTouchEnabled(bool enabled) override { multiTouch = enabled; }

    std::vector<Answer> videos;
    std::vector<Alert> alerts;
    bool hasQuit = false;
    bool multiTouch = true;
};

/// The real VM and services with no window, GL or assets. An error that the test does not take from the
/// log fails it, and so does every complaint of -Xcheck:jni.
class ServicesTest : public testing::Test {
protected:
    void SetUp() override {
        engine::files().setAssetRoot(folder.pathOf("assets"));
        engine::userDefaults().open(folder.path());
        std::string error;
        services = host::JavaServices::start(options, desktop, error);
        ASSERT_TRUE(services) << error;
        LQAdsManager::getInstance()->setVellPrepared(true);
    }

    void TearDown() override {
        services.reset();
        EXPECT_THAT(errors.take(), testing::IsEmpty());
    }

    /// What a frame does for the services.
    void runFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            services->waitUntilIdle();
            engine::mainQueue().runPosted();
        }
    }

    void setSwitch(const std::string& name, const std::string& value) {
        EXPECT_TRUE(services->setSwitch(name, value));
    }

    /// The calls since the last time, each written as `method[arguments]`.
    std::vector<std::string> takeCalls() {
        std::vector<std::string> calls;
        for (const auto& call : services->takeCalls()) {
            calls.push_back(call.at("method").get<std::string>() + call.at("args").dump());
        }
        return calls;
    }

    LoggedErrors errors;
    TemporaryFolder folder;
    RecordingHost desktop;
    host::JavaServices::Options options{.assets = folder.pathOf("assets"),
                                        .album = folder.pathOf("图片/Pearl Salon"),
                                        .version = "4.5.6",
                                        .opener = "",
                                        .recordCalls = true,
                                        .checkJni = true,
                                        .keepsVm = true};
    std::unique_ptr<host::JavaServices> services;
};
