#pragma once
// The platform layer against the stand-in platform: a fresh data folder without a settings file (so the
// hosts are at their defaults and the loopback server serves them), the clock on manual time.
#include <gtest/gtest.h>

#include <functional>

#include "TempDir.h"
#include "core/SettingsFile.h"
#include "mobile/PlatformSettings.h"
#include "mobile/PlayerPrefs.h"
#include "mobile/StandInPlatform.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Clock.h"
#include "platform/system/Timer.h"

class StandInFixture : public ::testing::Test {
protected:
    TempDir dir;
    static constexpr double START_EPOCH = 1'800'000'000.0;

    void SetUp() override {
        pf::LocalStore::setBaseDir(dir.path);
        pf::LocalStore::closeAll();
        SettingsFile::reload();
        PlatformSettings::reload();
        PlayerPrefs::reset();
        pf::Clock::useManual(0, START_EPOCH);
    }
    void TearDown() override { pf::LocalStore::closeAll(); }

    pf::net::LoopbackServer& server() { return *StandInPlatform::server(); }
    // Polls the game's client (replies take real time; nothing is measured) until the condition holds.
    bool pollUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) pf::net::HttpClient::shared().wait(50);
        return done();
    }
    // Moves virtual time on, polling timers as the game's loop does.
    void advance(double ms, double step = 100) {
        for (double t = 0; t < ms; t += step) {
            pf::Clock::advance(step);
            pf::Timer::pollAll();
        }
    }
};
