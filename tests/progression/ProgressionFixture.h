#pragma once
// Fresh tables, settings and save store in a folder of their own, for the medal and shop tests.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "platform/storage/LocalStore.h"
#include "progression/Achievements.h"
#include "progression/Unlockables.h"

class Progression : public ::testing::Test {
protected:
    TempDir dir;

    void SetUp() override {
        pf::LocalStore::setBaseDir(dir.path / "store");
        fresh();
    }
    void TearDown() override {
        fresh();
        pf::LocalStore::closeAll();
    }
    static void fresh() {
        pf::LocalStore::closeAll();
        Options::reset();
        SaveData::reset();
        Unlockables::reset();
        Achievements::reset();
        SaveData::init();
        Main::achievementBox = nullptr;
    }
    // The store as the game last wrote it.
    static nlohmann::json stored() { return pf::LocalStore::get(SaveData::STORE_NAME).data(); }
};
