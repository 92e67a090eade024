#pragma once
// The preference store in a fresh folder, with a way to start the application again.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "mobile/PlayerPrefs.h"
#include "platform/storage/LocalStore.h"

class PrefsFixture : public ::testing::Test {
protected:
    TempDir dir;
    void SetUp() override {
        pf::LocalStore::setBaseDir(dir.path);
        pf::LocalStore::closeAll();
        PlayerPrefs::reset();
    }
    void TearDown() override { pf::LocalStore::closeAll(); }
    // What the next run of the application sees.
    void restart() {
        PlayerPrefs::reset();
        pf::LocalStore::closeAll();
    }
};
