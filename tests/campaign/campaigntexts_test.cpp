/*
 * Exercises the campaign's text, summary, tuning and voice lookups against files in a temporary
 * program folder. A test first writes the files it needs, then calls the campaign or a free reader
 * and compares the fields, return value or path that come out. Helpers build the input: one turns
 * file content into a map, the other makes a campaign with a chosen number of parent episodes. The
 * tuning numbers and gameDataDirectory outlive a test, so a test that changes them must put them
 * back at its end.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/egamedirectory.h"
#include "app/enumbers.h"
#include "board/ewritestream.h"
#include "campaign/ecampaign.h"
#include "campaign/ecampaigntexts.h"
#include "campaign/eepisode.h"
#include "support/tempprogramfolder.h"

#include <sstream>

// The campaign text file, the campaign's own tuning file and the names of
// its voice files.

namespace {
// GoogleTest constructs a new fixture for each test, so folder is constructed anew each time as
// well.
class CampaignTextsTest : public ::testing::Test {
protected:
    // The texts read from a file of that content; "<missing>" when the
    // reader failed.
    std::map<std::string, std::string> read(const std::string& content) {
        folder.write("t.txt", content);
        std::map<std::string, std::string> texts;
        // Failure becomes an extra key, so one comparison of maps checks both the texts and the
        // reader's success.
        if(!readCampaignTexts(folder.root() + "t.txt", texts)) texts["<missing>"] = "";
        return texts;
    }
    // A campaign of n parent-city episodes and four colonies.
    static std::unique_ptr<eCampaign> campaign(const std::string& name, size_t parents) {
        auto c = std::make_unique<eCampaign>();
        c->name = name;
        // Each slot gets its own episode object, since the tests set texts on single episodes.
        for(size_t i = 0; i < parents; i++) c->parentEpisodes.push_back(
                std::make_shared<eParentCityEpisode>());
        for(int i = 0; i < 4; i++) c->colonyEpisodes.push_back(std::make_shared<eColonyEpisode>());
        return c;
    }

    // Paths are made by appending straight to root(), which must therefore end in a separator.
    eTempProgramFolder folder;
};
} // namespace

TEST_F(CampaignTextsTest, TheReadersSteps) {
    using eMap = std::map<std::string, std::string>;
    struct eCase {
        const char* name;
        std::string content;
        eMap expected;
    };
    // The value runs from the opening quote to the next quote, on whichever line that is, and line
    // breaks inside it vanish. Without an opening quote the value starts at the line's beginning,
    // key included: K=plain and next" give "K=plainnext". A value still open at the end of the
    // file yields no entry at all, not an empty one.
    for(const eCase& c : {
                eCase{"one line", "Adventure_Title=\"Hello\"\n", {{"Adventure_Title", "Hello"}}},
                eCase{"key ends at a blank", "Key rest=\"v\"\n", {{"Key", "v"}}},
                eCase{"three lines joined", "K=\"one\ntwo\nthree\"\n", {{"K", "onetwothree"}}},
                eCase{"skipped lines inside a value",
                      "K=\"a\n;comment\n\ttabbed\n\r\n\nb\"\n",
                      {{"K", "ab"}}},
                eCase{"no quote swallows lines", "K=plain\nnext\"\n", {{"K", "K=plainnext"}}},
                eCase{"a quote cuts", "K=\"say \"hi\" now\"\n", {{"K", "say "}}},
                eCase{"open value dropped", "A=\"x\"\nB=\"never closed\nmore\n",
                      {{"A", "x"}}},
                eCase{"later key replaces", "A=\"1\"\nA=\"2\"\n", {{"A", "2"}}},
                eCase{"line without key skipped", "nothing\nA=\"1\"\n", {{"A", "1"}}},
                eCase{"empty value", "A=\"\"\n", {{"A", ""}}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.content), c.expected);
    }
}

TEST_F(CampaignTextsTest, AMissingFileIsReported) {
    std::map<std::string, std::string> texts;
    // The capture must start before the call, because the reader itself prints the message.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(readCampaignTexts(folder.root() + "none.txt", texts));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "File missing " + folder.root() + "none.txt\n");
}

TEST_F(CampaignTextsTest, WrittenTextsReadBack) {
    // Twelve episodes are two more than the file holds, which shows both the limit of ten and the
    // two-digit keys.
    const auto c = campaign("Argo", 12);
    c->introduction = "Sail\nfar";
    c->completion = "Home";
    for(size_t i = 0; i < 12; i++) c->parentEpisodes[i]->title = "P" + std::to_string(i + 1);
    c->colonyEpisodes[3]->selection = "Pick me";
    c->colonyEpisodes[0]->introduction = "Colony intro";
    const std::string path = folder.root() + "argo.txt";
    ASSERT_TRUE(c->writeTexts(path));
    const std::string text = folder.read("argo.txt");
    // The title was never set, so the name stands in for it. The line break in the introduction is
    // written raw, and keys count from 1 where the vector counts from 0.
    const std::string head = "Adventure_Title=\"Argo\"\nAdventure_Introduction=\"Sail\nfar\"\n"
                             "Adventure_Complete=\"Home\"\n\nParent_Episode_1_Title=\"P1\"\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // Empty texts are still written as keys with empty quotes.
    EXPECT_NE(text.find("Parent_Episode_10_Complete=\"\"\n\nColony_1_Title=\"\"\n"),
              std::string::npos);
    EXPECT_EQ(text.find("Parent_Episode_11"), std::string::npos);
    EXPECT_NE(text.find("Colony_4_Selection=\"Pick me\"\n"), std::string::npos);

    // loadTexts builds its path from the name, so the text is copied to where a campaign named
    // Argo looks.
    folder.write("Adventures/Argo/Argo.txt", text);
    const auto back = campaign("Argo", 12);
    // The file has no key for the twelfth episode, so this text must be cleared by the load
    // instead of surviving it.
    back->parentEpisodes[11]->title = "stale";
    ASSERT_TRUE(back->loadTexts());
    EXPECT_EQ(back->title, "Argo") << "an empty title is written as the name";
    // The round trip is not exact: the reader joins lines without a separator, so "Sail\nfar"
    // returns as "Sailfar".
    EXPECT_EQ(back->introduction, "Sailfar");
    EXPECT_EQ(back->completion, "Home");
    EXPECT_EQ(back->parentEpisodes[9]->title, "P10");
    EXPECT_EQ(back->parentEpisodes[10]->title, "");
    EXPECT_EQ(back->parentEpisodes[11]->title, "");
    EXPECT_EQ(back->colonyEpisodes[0]->introduction, "Colony intro");
    EXPECT_EQ(back->colonyEpisodes[3]->selection, "Pick me");
}

TEST_F(CampaignTextsTest, AMissingTextFileLeavesTheTexts) {
    const auto c = campaign("Gone", 1);
    c->title = "kept";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(c->loadTexts());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("File missing"), std::string::npos);
    // A failed load must return before it clears or replaces a field.
    EXPECT_EQ(c->title, "kept");
}

TEST_F(CampaignTextsTest, ANameMustBeOnePlainFolderName) {
    // Decoys lie in the root and in Adventures, so a name that reached one would show up as the
    // title "secret".
    folder.write("secret.txt", "Adventure_Title=\"secret\"\n");
    folder.write("Adventures/secret.txt", "Adventure_Title=\"secret\"\n");
    // Both kinds of slash are refused on every platform, as are the empty name and the dot names.
    for(const std::string name : {"", ".", "..", "../secret", "a/b", "..\\secret", "/abs"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(isPlainPathComponent(name));
        const auto c = campaign(name, 1);
        EXPECT_FALSE(c->loadTexts());
        EXPECT_EQ(c->title, "");
        eCampaignSummary s;
        EXPECT_FALSE(readCampaignSummary(name, s));
        EXPECT_EQ(s.title, "");
    }
    EXPECT_TRUE(isPlainPathComponent("Argo 2"));
}

TEST_F(CampaignTextsTest, TheSummaryTakesTextsAndTheFirstValueOfThePack) {
    folder.write("Adventures/Argo/Argo.txt",
                 "Adventure_Title=\"T\"\nAdventure_Introduction=\"I\"\nAdventure_Complete=\"C\"\n");
    eCampaignSummary s;
    // Set to true beforehand to prove that the call resets the field even when it returns false.
    s.classic = true;
    EXPECT_FALSE(readCampaignSummary("Argo", s)) << "no pack";
    EXPECT_FALSE(s.classic);
    EXPECT_EQ(s.name, "Argo");
    // The texts are filled in although the pack is missing, so a false result can still come with
    // a usable title.
    EXPECT_EQ(s.title, "T");
    EXPECT_EQ(s.introduction, "I");
    EXPECT_EQ(s.completion, "C");

    std::ostringstream pack;
    eWriteStream dst(pack);
    dst.writeFormatHeader("eTesk.epak");
    dst.writeInt(7);
    folder.write("Adventures/Argo/Argo.epak", pack.str());
    EXPECT_TRUE(readCampaignSummary("Argo", s));
    EXPECT_EQ(s.classicCampaignId, 7);
    // A pack cut short inside its first value.
    folder.write("Adventures/Argo/Argo.epak", pack.str().substr(0, pack.str().size() - 2));
    // The number was written last, so the header is still whole and the failure comes from the
    // value.
    EXPECT_FALSE(readCampaignSummary("Argo", s));
}

TEST_F(CampaignTextsTest, TuningNumbersFollowTheLoadedCampaign) {
    folder.write("numbers.txt", "friendly_god_visit_period_i \"300\"\n");
    folder.write("Adventures/Own/numbers.txt", "friendly_god_visit_period_i \"123\"\n");
    testing::internal::CaptureStdout();
    campaign("Own", 1)->loadNumbers();
    EXPECT_EQ(eNumbers::friendly_god_visit_period_i, 123);
    // Own's 123 is still in force here, so 300 can only come from reading the global file again.
    campaign("Plain", 1)->loadNumbers();
    EXPECT_EQ(eNumbers::friendly_god_visit_period_i, 300) << "the global numbers come back";
    // On disk this path leads to Own's folder, but the name is not a plain one, so its 123 must
    // not be loaded.
    campaign("../Adventures/Own", 1)->loadNumbers();
    EXPECT_EQ(eNumbers::friendly_god_visit_period_i, 300);
    testing::internal::GetCapturedStdout();
    // The numbers are static and would otherwise carry over into later tests.
    eNumbers::setDefaults();
}

TEST_F(CampaignTextsTest, VoiceFiles) {
    const std::string savedData = gameDataDirectory;
    gameDataDirectory = folder.root() + "game/";
    const std::string voices = gameDataDirectory + "Audio/Voice/Campaign/";

    const auto c = campaign("Own", 3);
    struct eNumberCase {
        int message;
        int number;
    };
    // Messages 493 to 499 map to the message minus 492, so 495 gives 3; both neighbours, 492 and
    // 500, give 0.
    for(const auto& k : {eNumberCase{492, 0}, eNumberCase{493, 1}, eNumberCase{495, 3},
                         eNumberCase{499, 7}, eNumberCase{500, 0}, eNumberCase{0, 0}}) {
        c->introMessageId = static_cast<uint16_t>(k.message);
        EXPECT_EQ(c->classicAdventureNumber(), k.number) << k.message;
    }

    c->introMessageId = 495;
    c->currentEpisodeType = eEpisodeType::colony;
    c->currentColonyEpisode = 0;
    // Colony episodes are numbered from 11 here, so index 0 becomes E11, while parent index 2
    // becomes E3. True selects the ending _i and false _v. The name is returned although no such
    // file has been written.
    EXPECT_EQ(c->episodeVoiceFile(true), voices + "C3_E11_i.mp3");
    c->currentEpisodeType = eEpisodeType::parentCity;
    c->currentParentEpisode = 2;
    EXPECT_EQ(c->episodeVoiceFile(false), voices + "C3_E3_v.mp3");
    EXPECT_EQ(c->campaignEndVoiceFile(), voices + "C3_v.mp3");

    // The program's own campaign: no probe opens, so bare names.
    c->introMessageId = 0;
    c->currentParentEpisode = 0;
    EXPECT_EQ(c->voiceFolder(), "");
    EXPECT_EQ(c->episodeVoiceFile(true), "P1_i.mp3");
    // This one file is enough for the folder to be found; the result is a path prefix ending in
    // "Own_", not a directory.
    folder.write("Adventures/Own/Own_A_v.mp3", "x");
    const std::string own = adventuresDirectory() + "Own/Own_";
    EXPECT_EQ(c->voiceFolder(), own);
    c->currentEpisodeType = eEpisodeType::colony;
    c->currentColonyEpisode = 1;
    // Own voices number colonies from 1 with the letter C, so index 1 gives C2.
    EXPECT_EQ(c->episodeVoiceFile(false), own + "C2_v.mp3");
    EXPECT_EQ(c->campaignEndVoiceFile(), own + "A_v.mp3");

    // An imported adventure's voices; only the file name of its file counts.
    folder.write("game/Audio/Voice/Campaign/Harbour_A_v.mp3", "x");
    // Own's voice file still exists, so these cases also show that the imported voices come first.
    // Folders before either slash and the extension are dropped, leaving "Harbour_".
    for(const std::string file : {"Harbour.adv", "../../elsewhere/Harbour.adv", "dir\\Harbour.adv"}) {
        c->classicFileName = file;
        EXPECT_EQ(c->voiceFolder(), voices + "Harbour_") << file;
    }
    c->classicFileName = "Hera.adv";
    EXPECT_EQ(c->voiceFolder(), own) << "no voice of the import: the campaign's own";
    gameDataDirectory = savedData;
}
