// The cloud saves against a bucket on the loopback store: the download pass with its slot mask, what a
// slot that fails keeps, the single download, uploads, backups and deletes, and the game's own host.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <vector>

#include "../support/LoopbackObjectStore.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "mobile/CloudSaveHost.h"
#include "mobile/FakeNative.h"
#include "mobile/StandInFixture.h"
#include "mobile/VerifyGov.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifySaveFileManager.h"
#include "mobile/VerifyTool.h"
#include "platform/crypto/Crypto.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/system/Random.h"
#include "progression/Achievements.h"

namespace {

using nlohmann::json;
// The account id is part of the object names in the bucket, as in "Drevka5_42_Drevka5file3.txt".
constexpr int USER = 42;

// A save model with all three places: a save list, three medals and the settings (through the real load).
class FixtureHost : public CloudSaveHost {
public:
    // Nine elements let a position index the array directly; element 0 stays unused. An empty
    // optional means that the position holds no save.
    std::array<std::optional<json>, 9> saves; // positions 1 to 8
    // The flags differ from medal to medal, so a pass that cleared just one of the two fields
    // would be noticed.
    std::vector<MedalRecord> medalRecords{{true, true}, {true, false}, {false, true}};
    std::vector<json> miscLoaded;
    int settingsLoads = 0;

    std::optional<json> saveRecord(int position) const override { return saves.at(std::size_t(position)); }
    bool setSaveRecord(int position, const json& record) override {
        // Refusing before the assignment keeps the old record in place, which the "refused" cases
        // rely on.
        if (!record.is_object()) return false;
        saves.at(std::size_t(position)) = record;
        return true;
    }
    void clearSaveRecord(int position) override { saves.at(std::size_t(position)).reset(); }
    std::span<MedalRecord> medals() override { return medalRecords; }
    bool loadMisc(const json& record) override {
        if (!record.is_object()) return false;
        miscLoaded.push_back(record);
        return true;
    }
    bool loadOptions(const json& record) override {
        // Counts the attempt before the outcome is known, so a settings record that Options
        // refuses still counts as one load.
        ++settingsLoads;
        return Options::load(record);
    }
};

// The record a slot holds in the cloud in these tests, and the one it holds here before a pass.
json cloudRecord(int slot) {
    // The settings slot goes through the real Options::load(), so it needs a real field. 0.25
    // differs from the default of 0.7 and shows whether the record was applied.
    if (slot == 9) return {{"music", 0.25}};
    return {{"cloud", slot}};
}
json localRecord(int slot) { return {{"local", slot}}; }

// The login record of an account holding the slots of a mask.
LoginRes login(int id, int mask) {
    LoginRes reply;
    reply.Id = id;
    // Bit n of the mask says that the account holds slot n: 512 is bit 9, the settings slot alone.
    reply.Savetxt = mask;
    return reply;
}

json localSlot(int slot) {
    // Looks the property up with find() because operator[] would create it in the store under
    // test. A slot without a record comes back as null.
    const json& data = pf::LocalStore::get(VerifyGov::slotName(slot)).data();
    auto it = data.find(VerifyGov::SAVE_PROPERTY);
    return it == data.end() ? json() : *it;
}

// Wires a hub, its panels and a save manager to a bucket on the loopback store. The manager is
// built from the store and holds a pointer to the client, so both must stay declared before it. A
// case makes its own VerifyGov, starts an operation and polls this client until the effect shows.
class VerifyGovTest : public StandInFixture {
protected:
    LoopbackObjectStore store;
    pf::net::HttpClient client;
    VerifySaveFileManager files{store.bucket(), &client};
    FixtureHost host;
    std::unique_ptr<VerifyTool> hub;
    std::unique_ptr<VerifyPanels> panelsHeld;
    pf::Sprite stage;
    VerifyPanels* panels = nullptr;
    int heartbeats = 0;

    void SetUp() override {
        StandInFixture::SetUp();
        Options::reset();
        FakeNative::install();
        // Must be off before the hub is built, or the hub would start the gate along with it.
        VerifyTool::StartsGate = false;
        hub = std::make_unique<VerifyTool>();
        // The plain pointer is kept because the stage takes the panels over below. They stay
        // usable as long as the stage holds them.
        panels = hub->verifyPanels;
        // The panels lie under another clip, so that raising them shows.
        stage.addChild(hub->takePanels());
        stage.addChild(std::make_unique<pf::Sprite>());
        panels->setUserData(login(USER, 0));
        // A finished pass calls onStartUpdate, so this count is how the cases see that a pass has
        // ended.
        panels->onStartUpdate = [this] { ++heartbeats; };
        // The store gets the same time as the manual clock, so both sides of a request agree on
        // it.
        store.setNow(START_EPOCH);
    }
    void TearDown() override {
        hub.reset();
        pf::NativeExtension::opener = nullptr;
        VerifyTool::reset();
        VerifyPanels::reset();
        Main::reset();
        Options::reset();
        StandInFixture::TearDown();
    }

    // Without native the context is null, and a null host selects the game's own one.
    // useFileManager() must come before any transfer, so that the requests go to this test's
    // bucket through the polled client.
    std::unique_ptr<VerifyGov> makeGov(CloudSaveHost* with, bool native = true) {
        auto gov = std::make_unique<VerifyGov>(*hub, *panels, native ? hub->javaContext.get() : nullptr, with);
        gov->useFileManager(files);
        return gov;
    }
    // Polls this test's client (replies take real time; nothing is measured) until the condition holds.
    bool until(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) client.wait(20);
        return done();
    }
    void putCloud(int slot, const std::string& content) {
        store.put("Drevka5_42_" + VerifyGov::slotName(slot) + ".txt", content);
    }
    // Every slot held here, every save position and medal filled.
    void fillLocal() {
        // Flushed slot by slot, so the records are in the stores before a pass starts to replace
        // or clear them.
        for (int slot = 0; slot <= 9; ++slot) {
            pf::LocalStore& s = pf::LocalStore::get(VerifyGov::slotName(slot));
            s.data()[VerifyGov::SAVE_PROPERTY] = localRecord(slot);
            s.flush();
        }
        for (int slot = 0; slot <= 7; ++slot) host.saves[std::size_t(positionOf(slot))] = localRecord(slot);
    }
    // The mask is read from the user data, so it is set before the start. The heartbeat count is
    // compared with its earlier value because a case may run several passes.
    void runPass(VerifyGov& gov, int mask) {
        panels->setUserData(login(USER, mask));
        const int before = heartbeats;
        gov.startDownloadFiles();
        ASSERT_TRUE(until([&] {
            return heartbeats > before;
        }));
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        if (!FakeNative::installed()) return out;
        for (const auto& c : FakeNative::installed()->calls)
            if (c.function == "ShowToastMessage") out.push_back(std::get<std::string>(c.args.at(0)));
        return out;
    }
    // The last child is drawn above the others, so the highest index means that the panels were
    // raised.
    bool panelsOnTop() const { return stage.getChildIndex(*panels) == stage.numChildren() - 1; }
    std::string processText() const {
        auto* mask = dynamic_cast<pf::Sprite*>(panels->findByName("process"));
        auto* field = mask ? dynamic_cast<pf::TextField*>(mask->getChildByName("process_text")) : nullptr;
        return field ? field->text() : std::string();
    }
    // The save list position a slot goes to; 0 for the misc and settings slots.
    static int positionOf(int slot) { return slot == 0 ? 8 : slot <= 7 ? slot : 0; }
};

TEST_F(VerifyGovTest, DownloadPassByMaskAndOutcome) {
    const std::string good = "good", missing = "missing", garbage = "garbage", refused = "refused", deep = "deep";
    struct Case {
        const char* name;
        int mask;
        // What the bucket holds per slot of the mask: good, missing, garbage (not Base64 of JSON),
        // deep (JSON nested deeper than any store allows) or refused (JSON the host will not take).
        std::vector<std::pair<int, std::string>> cloud;
        double musicAfter;
        bool native = true;
    } cases[] = {
        {"mask 512 asks only for the settings", 512, {{9, good}}, 0.25},
        {"every slot held and sound", 1023,
         {{0, good}, {1, good}, {2, good}, {3, good}, {4, good}, {5, good}, {6, good}, {7, good}, {8, good}, {9, good}},
         0.25},
        {"bits above the tenth are ignored", (1 << 3) | (1 << 12), {{3, good}}, 0.7},
        {"a missing object keeps its local slot", (1 << 3) | (1 << 5), {{3, missing}, {5, good}}, 0.7},
        {"an unreadable object keeps its local slot", 1 << 3, {{3, garbage}}, 0.7},
        {"an object nested too deeply keeps its local slot", 1 << 3, {{3, deep}}, 0.7},
        {"a record the host refuses keeps its local slot", (1 << 0) | (1 << 8), {{0, refused}, {8, refused}}, 0.7},
        {"a settings record with a bad field changes nothing", 512, {{9, refused}}, 0.7},
        {"without the native wrapper a failed pass ends quietly", 1 << 3, {{3, missing}}, 0.7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeNative::installed()->calls.clear();
        // Assigned in place, so its address stays the same while the saves, medals and counters
        // start afresh.
        host = FixtureHost{};
        Options::reset();
        store.clear();
        fillLocal();
        // A "missing" slot matches none of the branches and gets no object. The deep record is
        // 780,010 characters long, two runs of 390,000 brackets and 10 more around them, which
        // Base64 turns into 1,040,016.
        for (const auto& [slot, kind] : c.cloud) {
            if (kind == good) putCloud(slot, VerifyGov::encryptData(cloudRecord(slot).dump()));
            if (kind == garbage) putCloud(slot, "%%% not a save %%%");
            // Just under the reply cap.
            if (kind == deep)
                putCloud(slot, VerifyGov::encryptData("{\"party\":" + std::string(390'000, '[') +
                                                      std::string(390'000, ']') + "}"));
            // In the settings record the music value is good and the sound is not; the whole
            // record must be refused, so music stays at 0.7. For the other slots an array is valid
            // JSON but not an object, which the host turns down.
            if (kind == refused)
                putCloud(slot, VerifyGov::encryptData(slot == 9 ? R"({"music":0.25,"sound":"loud"})" : "[1,2]"));
        }
        // Only the requests after this count belong to the pass, and the comparison below starts
        // from there.
        const std::size_t requestsBefore = store.requests().size();
        auto gov = makeGov(&host, c.native);
        runPass(*gov, c.mask);

        // One request per held slot, in slot order, each for the account's object of that slot.
        std::vector<std::string> expectedRequests;
        // The loop ends at slot 9, so a mask of 4104, bits 3 and 12, expects the request for slot
        // 3 alone.
        for (int slot = 0; slot <= 9; ++slot)
            if (c.mask & (1 << slot)) expectedRequests.push_back("GET Drevka5_42_" + VerifyGov::slotName(slot) + ".txt");
        const auto all = store.requests();
        EXPECT_EQ(std::vector<std::string>(all.begin() + std::ptrdiff_t(requestsBefore), all.end()), expectedRequests);

        for (int slot = 0; slot <= 9; ++slot) {
            SCOPED_TRACE(VerifyGov::slotName(slot));
            const bool held = (c.mask & (1 << slot)) != 0;
            const bool arrived = std::any_of(c.cloud.begin(), c.cloud.end(),
                                             [&](const auto& e) { return e.first == slot && e.second == good; });
            // Only a slot the account does not hold is cleared here; the settings slot never is.
            json expected = held ? (arrived ? cloudRecord(slot) : localRecord(slot)) : json();
            // A slot not held is expected to be empty, but the settings slot keeps its local
            // record even then.
            if (slot == 9 && !held) expected = localRecord(9);
            EXPECT_EQ(localSlot(slot), expected);
            // Slots 8 and 9 have no place in the save list, so their check ends with the local
            // store.
            if (const int p = positionOf(slot)) {
                const std::optional<json> at = host.saves[std::size_t(p)];
                if (expected.is_null())
                    EXPECT_FALSE(at.has_value());
                else
                    EXPECT_EQ(at, std::optional<json>(expected));
            }
        }
        const bool miscHeld = (c.mask & (1 << 8)) != 0;
        const bool miscArrived = miscHeld && host.miscLoaded.size() == 1;
        // Medal 0 starts with both flags set. They survive when the account holds the misc slot,
        // even if its record was refused, and are cleared when it does not.
        EXPECT_EQ(host.medalRecords[0].unlocked, miscHeld);
        EXPECT_EQ(host.medalRecords[0].aced, miscHeld);
        if (miscArrived) {
            EXPECT_EQ(host.miscLoaded[0], cloudRecord(8));
        }
        // A refused settings record counts as well: the load was tried once and changed nothing.
        EXPECT_EQ(host.settingsLoads, (c.mask & 512) ? 1 : 0);
        EXPECT_EQ(Options::music, c.musicAfter);
        EXPECT_EQ(Options::sound, 0.7);

        // One toast at the end when any slot failed, and only with the native wrapper.
        const bool failed =
            std::any_of(c.cloud.begin(), c.cloud.end(), [&](const auto& e) { return e.second != good; });
        EXPECT_EQ(gov->downloadError, failed);
        EXPECT_EQ(toasts(), failed && c.native ? std::vector<std::string>{VerifyGov::DOWNLOAD_ERROR_TOAST}
                                               : std::vector<std::string>{});
        EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_blank_panel);
    }
}

TEST_F(VerifyGovTest, MaskZeroEndsAtOnceAndClearsTheSavesAndMedals) {
    fillLocal();
    auto gov = makeGov(&host);
    // A pass that failed first: its error belongs to it alone.
    runPass(*gov, 1 << 4);
    // The account was said to hold slot 4 but the bucket is empty, so the first pass fails and
    // keeps the local slot 4. That leaves the second pass something to clear.
    ASSERT_EQ(toasts().size(), 1u);
    FakeNative::installed()->calls.clear();
    const std::size_t requestsBefore = store.requests().size();

    panels->setUserData(login(USER, 0));
    const int before = heartbeats;
    // With no slot to fetch the pass ends inside this call, so the checks below need no polling.
    gov->startDownloadFiles();
    // No request: the blank panel and the heartbeat come at once.
    EXPECT_EQ(heartbeats, before + 1);
    EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_blank_panel);
    EXPECT_EQ(store.requests().size(), requestsBefore);
    EXPECT_TRUE(toasts().empty());
    for (int slot = 0; slot <= 8; ++slot) EXPECT_TRUE(localSlot(slot).is_null()) << slot;
    EXPECT_EQ(localSlot(9), localRecord(9));
    for (int p = 1; p <= 8; ++p) EXPECT_FALSE(host.saves[std::size_t(p)].has_value()) << p;
    for (const auto& medal : host.medalRecords) {
        EXPECT_FALSE(medal.unlocked);
        EXPECT_FALSE(medal.aced);
    }
}

TEST_F(VerifyGovTest, TheLoadingPanelAndTheProgressOfASlot) {
    putCloud(0, VerifyGov::encryptData(cloudRecord(0).dump()));
    putCloud(5, VerifyGov::encryptData(cloudRecord(5).dump()));
    auto gov = makeGov(&host);
    panels->setUserData(login(USER, 1 | (1 << 5)));
    gov->startDownloadFiles();
    // Slot 0's request is in flight: the loading panel shows until the pass ends.
    EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_loading_file_panel);
    // The name is set when the request is sent, before a reply is handled, and can be checked at
    // once.
    EXPECT_EQ(gov->currentFileName, "Drevka5autosave");
    ASSERT_TRUE(until([&] {
            return heartbeats == 1;
    }));

    const std::regex progress("下载云存档: (\\d+)%");
    std::set<int> seen;
    // Slot 5 is the last one in the mask, so each downloadFile(5) ends a pass and adds a heartbeat
    // to the one from the first pass: after seed 1 there are 2, after seed 12 there are 13.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        pf::Random::seed(seed);
        gov->downloadFile(5);
        EXPECT_EQ(gov->currentFileName, "Drevka5file5");
        std::smatch m;
        const std::string text = processText();
        ASSERT_TRUE(std::regex_match(text, m, progress)) << text;
        const int shown = std::stoi(m[1]);
        // For slot 5 the number shown lies between 50 and 59, with the last digit drawn at random.
        EXPECT_GE(shown, 50);
        EXPECT_LE(shown, 59);
        seen.insert(shown);
        ASSERT_TRUE(until([&] {
            return heartbeats == int(seed) + 1;
        }));
    }
    // One value for all twelve seeds would mean that the random part is missing.
    EXPECT_GT(seen.size(), 1u);
    // Slots outside 0 to 9 are ignored.
    const std::size_t requests = store.requests().size();
    const std::string lastName = gov->currentFileName;
    gov->downloadFile(10);
    gov->downloadFile(-1);
    gov->downloadFileId(10);
    EXPECT_EQ(store.requests().size(), requests);
    EXPECT_EQ(gov->currentFileName, lastName);
    // Still 1 + 12: the ignored slots do not end a pass either.
    EXPECT_EQ(heartbeats, 13);
}

TEST_F(VerifyGovTest, SlotAndObjectNames) {
    const std::pair<int, const char*> slots[] = {{0, "Drevka5autosave"}, {1, "Drevka5file1"}, {3, "Drevka5file3"},
                                                 {7, "Drevka5file7"},    {8, "Drevka5misc"},  {9, "Drevka5options"},
                                                 {10, ""},               {-1, ""}};
    for (const auto& [slot, name] : slots) EXPECT_EQ(VerifyGov::slotName(slot), name) << slot;
    auto gov = makeGov(&host);
    EXPECT_EQ(gov->objectName(VerifyGov::slotName(3)), "Drevka5_42_Drevka5file3.txt");
    // The user id is read when the name is built and not when the VerifyGov is made: the same
    // object now names the files of user 7.
    panels->setUserData(login(7, 0));
    EXPECT_EQ(gov->objectName("Drevka5misc"), "Drevka5_7_Drevka5misc.txt");
}

TEST_F(VerifyGovTest, TimeFormat) {
    // Full minutes count and the rest is dropped: 3725 seconds are 1 hour, 2 minutes and 5
    // seconds, giving "01-02". Hours have at least two digits and no upper limit, so 360000 gives
    // "100-00". A negative time gives the short "0-0", the same as a call without an argument.
    const std::pair<double, const char*> cases[] = {
        {-1, "0-0"},        {0, "00-00"},     {59, "00-00"},     {60, "00-01"},        {599.9, "00-09"},
        {3599, "00-59"},    {3600, "01-00"},  {3725, "01-02"},   {35999, "09-59"},     {36000, "10-00"},
        {360000, "100-00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(VerifyGov::timeFormat(seconds), text) << seconds;
    EXPECT_EQ(VerifyGov::timeFormat(), "0-0");
}

TEST_F(VerifyGovTest, Base64PairFallsBackToItsInput) {
    EXPECT_EQ(VerifyGov::encryptData("{\"a\":1}"), "eyJhIjoxfQ==");
    EXPECT_EQ(VerifyGov::decryptData("eyJhIjoxfQ=="), "{\"a\":1}");
    // Line breaks inside the Base64 text are skipped, while text that is not Base64 comes back as
    // it was. A caller therefore learns of bad content only when it parses the result.
    EXPECT_EQ(VerifyGov::decryptData("eyJhIjox\r\nfQ=="), "{\"a\":1}");
    EXPECT_EQ(VerifyGov::decryptData("not base64!"), "not base64!");
    EXPECT_EQ(VerifyGov::decryptData(VerifyGov::encryptData("中文")), "中文");
}

TEST_F(VerifyGovTest, UploadSingleDownloadAndDelete) {
    auto gov = makeGov(&host);
    const json record = {{"party", {1, 2}}, {"area", "森林"}};
    // Takes the name without its "Drevka5" prefix, which is added on the way to the object name.
    // deleteServiceData() below expects the full slot name.
    gov->saveDataToService("file3", record);
    ASSERT_TRUE(until([&] { return store.object("Drevka5_42_Drevka5file3.txt").has_value(); }));
    EXPECT_EQ(*store.object("Drevka5_42_Drevka5file3.txt"), VerifyGov::encryptData(record.dump()));

    // A single download of the same slot puts it in its place and its local store, with no panel.
    panels->openBlankPanel();
    gov->downloadFileId(3);
    ASSERT_TRUE(until([&] {
            return host.saves[3].has_value();
    }));
    EXPECT_EQ(*host.saves[3], record);
    EXPECT_EQ(localSlot(3), record);
    EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_blank_panel);
    // A single download is not a pass, so it does not start the heartbeat.
    EXPECT_EQ(heartbeats, 0);

    // A single download that fails changes nothing.
    host.saves[4] = localRecord(4);
    gov->downloadFileId(4);
    ASSERT_TRUE(until([&] {
            return store.requests().back() == "GET Drevka5_42_Drevka5file4.txt";
    }));
    // The store logs the request before the client has handled the reply. The extra wait lets the
    // failure arrive, or the checks below would pass without having tested anything.
    client.wait(100);
    EXPECT_EQ(host.saves[4], std::optional<json>(localRecord(4)));
    EXPECT_TRUE(toasts().empty());

    gov->deleteServiceData("Drevka5file3");
    EXPECT_EQ(gov->deletingFileName, "Drevka5file3");
    ASSERT_TRUE(until([&] { return !store.object("Drevka5_42_Drevka5file3.txt").has_value(); }));
    client.wait(100);
    // Raising the panels is the sign of a failed delete, so after a successful one they must still
    // lie below.
    EXPECT_FALSE(panelsOnTop());
}

TEST_F(VerifyGovTest, FailedUploadsAndDeletesRaiseThePanels) {
    struct Case {
        const char* name;
        std::function<void(VerifyGov&)> act;
        // False marks the cases that end before a request is made: names with path parts, a
        // backslash or a line break, and a record whose "\xFF" is not valid UTF-8, so that it
        // cannot be turned into JSON text.
        bool sends;
    } cases[] = {
        {"an upload the store refuses", [](VerifyGov& g) { g.saveDataToService("file1", {{"a", 1}}); }, true},
        {"a delete the store refuses", [](VerifyGov& g) { g.deleteServiceData("Drevka5file1"); }, true},
        {"an upload whose name climbs out", [](VerifyGov& g) { g.saveDataToService("x/../../Drevka5file1", {}); },
         false},
        {"an upload with a backslash", [](VerifyGov& g) { g.saveDataToService("a\\b", {}); }, false},
        {"a delete with a line break", [](VerifyGov& g) { g.deleteServiceData("Drevka5file1\n"); }, false},
        {"a record that cannot be written out", [](VerifyGov& g) { g.saveDataToService("file2", {{"a", "\xFF"}}); },
         false},
    };
    // A manager holding the wrong secret: every request reaches the store and is refused.
    auto bucket = store.bucket();
    // This is a copy of the bucket's settings, so the store keeps the right secret and turns down
    // what is signed with this one.
    bucket.accessKeySecret = "wrong";
    VerifySaveFileManager refusing(bucket, &client);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case has raised the panels, so they go back to the bottom before the next
        // one.
        stage.setChildIndex(*panels, 0);
        ASSERT_FALSE(panelsOnTop());
        auto gov = makeGov(&host);
        gov->useFileManager(refusing);
        const std::size_t before = store.requests().size();
        c.act(*gov);
        if (c.sends) {
            ASSERT_TRUE(until([&] {
            return panelsOnTop();
            }));
            EXPECT_EQ(store.requests().size(), before + 1);
        } else {
            // A case that sends nothing raises the panels within the call itself, so there is no
            // polling. The wait after it gives an unwanted request time to reach the store and be
            // counted.
            EXPECT_TRUE(panelsOnTop());
            client.wait(100);
            EXPECT_EQ(store.requests().size(), before);
        }
    }
    EXPECT_TRUE(store.names().empty());
}

TEST_F(VerifyGovTest, BackupUploadsEveryPositionWithAParty) {
    // The play time is the seventh entry of gameStats. The backup takes the time, the level and
    // the area from the record to build the object's name.
    auto game = [](double seconds, int level, const std::string& area) {
        return json{{"party", {0, 3}},
                    {"gameStats", {0, 0, 0, 0, 0, 0, seconds}},
                    {"playerData", {{level, 5}}},
                    {"area", area}};
    };
    host.saves[1] = game(3725, 12, "forest");
    host.saves[3] = json{{"gameStats", {0, 0, 0, 0, 0, 0, 10}}, {"area", "sea"}}; // no party
    host.saves[5] = json{{"party", nullptr}};                                      // no party either
    // The name keeps the fraction of 59.5 seconds while the formatted time rounds down to "00-00".
    // The slash and the backslash of the area become underscores, since an upload with such
    // characters in its name is refused.
    host.saves[6] = game(59.5, 3, "a/b\\c");
    host.saves[8] = game(360000, 40, "沙漠");
    // A party is enough for a backup. The fields that are missing fall back to -1 seconds, "0-0"
    // and empty texts in the name.
    json partyOnly = {{"party", {1}}};
    host.saves[7] = partyOnly;
    auto gov = makeGov(&host);
    gov->startBackup();
    EXPECT_EQ(toasts(), std::vector<std::string>{VerifyGov::BACKUP_TOAST});
    // Positions 1, 6, 7 and 8 have a party. Position 3 has none and that of position 5 is null, so
    // four objects are expected and not six.
    ASSERT_TRUE(until([&] {
            return store.names().size() == 4;
    }));
    const std::map<std::string, json> expected = {
        {"Drevka5_42_Drevka5(gameseconds=3725,gametime=01-02,level=12,map=forest).txt", *host.saves[1]},
        {"Drevka5_42_Drevka5(gameseconds=59.5,gametime=00-00,level=3,map=a_b_c).txt", *host.saves[6]},
        {"Drevka5_42_Drevka5(gameseconds=-1,gametime=0-0,level=,map=).txt", partyOnly},
        {"Drevka5_42_Drevka5(gameseconds=360000,gametime=100-00,level=40,map=沙漠).txt", *host.saves[8]},
    };
    for (const auto& [name, record] : expected) {
        SCOPED_TRACE(name);
        const auto content = store.object(name);
        ASSERT_TRUE(content.has_value());
        // The name carries a summary, but the content must be the complete record.
        EXPECT_EQ(json::parse(VerifyGov::decryptData(*content)), record);
    }
    // Without the native wrapper the backup runs without its toast.
    FakeNative::installed()->calls.clear();
    auto quiet = makeGov(&host, false);
    quiet->startBackup();
    EXPECT_TRUE(toasts().empty());
}

TEST_F(VerifyGovTest, RepliesAfterTheCloudSavesAreGoneAreDropped) {
    putCloud(3, VerifyGov::encryptData(cloudRecord(3).dump()));
    auto gov = makeGov(&host);
    panels->setUserData(login(USER, 1 << 3));
    gov->startDownloadFiles();
    // Destroyed with the download of slot 3 still under way. The client lives on and receives the
    // reply, which must not reach the host or the panels through the object that is gone.
    gov.reset();
    ASSERT_TRUE(until([&] {
            return store.requests().size() == 1;
    }));
    // The request is in the store's log, but its reply may still be on the way. Without this wait
    // the checks would run before the reply could do any harm.
    client.wait(200);
    EXPECT_FALSE(host.saves[3].has_value());
    EXPECT_EQ(heartbeats, 0);
}

// The game's own host: no save list and no misc medals, so a pass touches neither the save store nor the
// medals; the settings slot reaches the settings.
TEST_F(VerifyGovTest, TheGamesHostLeavesTheSaveStoreAndMedalsAlone) {
    struct Case {
        const char* name;
        int mask;
        double musicAfter;
    } cases[] = {
        {"nothing held", 0, 0.7},
        {"every slot held", 1023, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the music back to 0.7, so the first case can show that an account without slots
        // leaves the settings alone.
        Options::reset();
        SaveData::reset();
        SaveData::init();
        Achievements::reset();
        SaveData::money = 77;
        SaveData::levelProgress[4].complete = true;
        Achievements::MEDALS[0].unlocked = true;
        SaveData::saveData();
        // Copied after saveData() has written the changed values, so the comparison after the pass
        // is with the finished store and not with a view of it.
        const json saved = pf::LocalStore::get(SaveData::STORE_NAME).data();
        // The bucket is filled in both cases. With mask 0 the objects are there but not asked for,
        // so the mask alone decides.
        for (int slot = 0; slot <= 9; ++slot) putCloud(slot, VerifyGov::encryptData(cloudRecord(slot).dump()));

        // Null stands for the game's own host, in place of the fixture's save model.
        auto gov = makeGov(nullptr);
        runPass(*gov, c.mask);
        EXPECT_TRUE(toasts().empty());
        EXPECT_EQ(pf::LocalStore::get(SaveData::STORE_NAME).data(), saved);
        EXPECT_EQ(SaveData::money, 77);
        EXPECT_TRUE(SaveData::levelProgress[4].complete);
        EXPECT_TRUE(Achievements::MEDALS[0].unlocked);
        EXPECT_EQ(Options::music, c.musicAfter);
        // The slot stores themselves still follow the mask: they take the cloud's records when
        // held and are emptied when not. What stays untouched is the game's own save.
        for (int slot = 0; slot <= 8; ++slot)
            EXPECT_EQ(localSlot(slot), c.mask ? cloudRecord(slot) : json()) << slot;
    }
}

} // namespace
