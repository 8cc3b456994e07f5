/*
 * Checks how number settings are read from a text file of quoted key and value pairs, from the key
 * table and single values up to whole files. Most tests write a file, load it with standard output
 * captured, then compare the values, the printed messages and what the file holds afterwards. The
 * values are static members shared by the whole process, so both fixtures restore the defaults
 * before and after each test. The last tests go through loadNumbers, which finds the global file
 * in the program folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/enumbers.h"
#include "support/tempprogramfolder.h"

namespace {

class Numbers : public testing::Test {
protected:
    void SetUp() override {
        eNumbers::setDefaults();
        // The process id in the name keeps test processes that run at the same time from using
        // each other's file.
        mPath = (std::filesystem::temp_directory_path() /
                 ("numbers_test_" + std::to_string(getpid()) + ".txt")).string();
        // Each test starts without a file, so a test that writes none exercises the missing-file
        // path.
        std::filesystem::remove(mPath);
    }
    void TearDown() override {
        std::filesystem::remove(mPath);
        eNumbers::setDefaults();
    }

    void writeFile(const std::string& content) {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before load opens it.
        std::ofstream(mPath, std::ios::binary) << content;
    }
    std::string fileContent() const {
        std::ifstream f(mPath, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Reads the file and returns what was printed.
    std::string load() {
        // The capture has to be ended by GetCapturedStdout before another one starts, so load
        // can't be called inside a capture.
        testing::internal::CaptureStdout();
        readNumbersFile(mPath);
        return testing::internal::GetCapturedStdout();
    }

    std::string mPath;
};

TEST(NumbersTable, KeysAndDefaults) {
    ASSERT_EQ(gNumberKeyCount, 191);
    int ints = 0, doubles = 0;
    for(int i = 0; i < gNumberKeyCount; i++) {
        const auto& k = gNumberKeys[i];
        const std::string key = k.key;
        EXPECT_LE(k.minimum, k.defaultValue) << key;
        EXPECT_LE(k.defaultValue, k.maximum) << key;
        // A non-null intValue marks an integer entry. Flags ending in "_b" are integers too, so
        // they count among the 153; with the 38 doubles that makes the 191 keys.
        if(k.intValue) {
            ints++;
            EXPECT_TRUE(key.ends_with("_i") || key.ends_with("_b")) << key;
        } else {
            doubles++;
            EXPECT_TRUE(key.ends_with("_d")) << key;
        }
    }
    EXPECT_EQ(ints, 153);
    EXPECT_EQ(doubles, 38);
    eNumbers::setDefaults();
    EXPECT_EQ(eNumbers::day_length_i, 350);
    EXPECT_EQ(eNumbers::soldiers_per_banner_i, 8);
    EXPECT_DOUBLE_EQ(eNumbers::horseman_speed_d, 1.5);
    EXPECT_DOUBLE_EQ(eNumbers::archer_attack_d, 0.05);
    EXPECT_EQ(eNumbers::cattle_mature_period_i, 25000);
    EXPECT_EQ(eNumbers::patroler_max_distance_i, 40);
}

TEST_F(Numbers, MissingFileIsWrittenWithDefaults) {
    // A value other than the default 350, so the check after loading shows that the load really
    // set it.
    eNumbers::day_length_i = 1;
    const std::string out = load();
    EXPECT_EQ(out, "File missing " + mPath + "\n");
    EXPECT_EQ(eNumbers::day_length_i, 350);
    const std::string content = fileContent();
    // rfind with position 0 can match only at the very start, so this tests the first two lines
    // and their order.
    EXPECT_EQ(content.rfind("day_length_i \"350\"\nelite_housing_tax_mult_d \"1\"\n", 0), 0u);
    EXPECT_NE(content.find("tree_vine_blessed_ripe_period_multiplier_d \"0.333\"\n"), std::string::npos);
    EXPECT_NE(content.find("house_heal_plague_period_base_multiplier_d \"1000\"\n"), std::string::npos);
    // One line for each key of the table.
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 191);
    // Reading the written file gives the defaults without a message.
    eNumbers::day_length_i = 1;
    EXPECT_EQ(load(), "");
    EXPECT_EQ(eNumbers::day_length_i, 350);
}

TEST_F(Numbers, CommentOnlyFileIsRewrittenSilently) {
    // A file without a single key is filled with the defaults like a missing one, but no message
    // is printed.
    writeFile("; nothing here\n");
    EXPECT_EQ(load(), "");
    EXPECT_EQ(fileContent().rfind("day_length_i \"350\"\n", 0), 0u);
}

TEST_F(Numbers, OneKeyFileKeepsItsContent) {
    // One known key is enough for the file to be left as it is; keys it lacks are reported and
    // take their defaults.
    writeFile("day_length_i \"500\"\n");
    const std::string out = load();
    EXPECT_EQ(eNumbers::day_length_i, 500);
    EXPECT_EQ(fileContent(), "day_length_i \"500\"\n");
    EXPECT_NE(out.find("Could not find 'wage_mult_d' in numbers.txt. Using default value 1.000000\n"),
              std::string::npos);
    EXPECT_NE(out.find("Could not find 'army_travel_time_i' in numbers.txt. Using default value 200\n"),
              std::string::npos);
    EXPECT_EQ(out.find("'day_length_i'"), std::string::npos);
}

TEST_F(Numbers, IntegerValues) {
    struct eCase { const char* value; int result; const char* message; };
    // Out-of-range numbers are clamped: 20000 becomes 10000 and 0 becomes 1. Reading stops at the
    // first character that can't belong to an integer, so "12abc" gives 12 and "3.5" gives 3.
    // 99999999999 doesn't fit an int and counts as invalid, giving the default 350 rather than the
    // maximum. "%s%n" must come out unchanged in the message, not act as a format.
    for(const auto& c : {
            eCase{"20000", 10000, "Value of 'day_length_i' in numbers.txt is too big. Using max value 10000\n"},
            eCase{"0", 1, "Value of 'day_length_i' in numbers.txt is too small. Using min value 1\n"},
            eCase{"abc", 350, "Invalid 'day_length_i' value 'abc' in numbers.txt. Using default value 350\n"},
            eCase{"12abc", 12, ""},
            eCase{"3.5", 3, ""},
            eCase{" -4", 1, "Value of 'day_length_i' in numbers.txt is too small. Using min value 1\n"},
            eCase{"99999999999", 350, "Invalid 'day_length_i' value '99999999999' in numbers.txt. Using default value 350\n"},
            eCase{"", 350, "Invalid 'day_length_i' value '' in numbers.txt. Using default value 350\n"},
            eCase{"%s%n", 350, "Invalid 'day_length_i' value '%s%n' in numbers.txt. Using default value 350\n"},
        }) {
        eNumbersReadContext context;
        context.table["day_length_i"] = c.value;
        // -5 is neither the default nor within 1 to 10000, so a value left unset fails the
        // comparison.
        int value = -5;
        testing::internal::CaptureStdout();
        readNumberInt(context, "day_length_i", value, 350, 1, 10000);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message) << c.value;
        EXPECT_EQ(value, c.result) << c.value;
    }
}

TEST_F(Numbers, DoubleValues) {
    struct eCase { const char* value; double result; const char* message; };
    // "1e1" equals the maximum 10 and passes without a message, while 11 is clamped. "1e999"
    // overflows a double and gives the default, not the maximum. "nan" compares false with both
    // bounds, so a range check alone wouldn't catch it; it gives the default as well.
    for(const auto& c : {
            eCase{"-1", 0.0, "Value of 'wage_mult_d' in numbers.txt is too small. Using min value 0.000000\n"},
            eCase{"2.5", 2.5, ""},
            eCase{"1e1", 10.0, ""},
            eCase{"11", 10.0, "Value of 'wage_mult_d' in numbers.txt is too big. Using max value 10.000000\n"},
            eCase{"x", 1.0, "Invalid 'wage_mult_d' value 'x' in numbers.txt. Using default value 1.000000\n"},
            eCase{"1e999", 1.0, "Invalid 'wage_mult_d' value '1e999' in numbers.txt. Using default value 1.000000\n"},
            eCase{"nan", 1.0, "Invalid 'wage_mult_d' value 'nan' in numbers.txt. Using default value 1.000000\n"},
        }) {
        eNumbersReadContext context;
        context.table["wage_mult_d"] = c.value;
        double value = -5;
        testing::internal::CaptureStdout();
        readNumberDouble(context, "wage_mult_d", value, 1.0, 0.0, 10.0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message) << c.value;
        EXPECT_DOUBLE_EQ(value, c.result) << c.value;
    }
}

TEST_F(Numbers, FlagKey) {
    // Flags go through the same range check as other integers: 2 is lowered to the maximum 1, with
    // a message.
    writeFile("invasion_appear_at_places_b \"2\"\n");
    const std::string out = load();
    EXPECT_EQ(eNumbers::invasion_appear_at_places_b, 1);
    EXPECT_NE(out.find("Value of 'invasion_appear_at_places_b' in numbers.txt is too big. Using max value 1\n"),
              std::string::npos);
}

TEST_F(Numbers, UnknownKeysOnlyAreNotRewritten) {
    // An unknown key still counts as content, so unlike a file of comments only, this one is not
    // overwritten.
    writeFile("unknown_key \"5\"\n");
    eNumbers::day_length_i = 7;
    const std::string out = load();
    EXPECT_EQ(fileContent(), "unknown_key \"5\"\n");
    EXPECT_EQ(eNumbers::day_length_i, 350);
    EXPECT_NE(out.find("Could not find 'day_length_i'"), std::string::npos);
}

TEST_F(Numbers, EachLoadSetsEveryValue) {
    writeFile("day_length_i \"500\"\nwage_mult_d \"2\"\n");
    load();
    EXPECT_EQ(eNumbers::day_length_i, 500);
    // The second file leaves out day_length_i. The 500 from the first load must not survive, so it
    // returns to 350.
    writeFile("wage_mult_d \"3\"\n");
    load();
    EXPECT_EQ(eNumbers::day_length_i, 350);
    EXPECT_DOUBLE_EQ(eNumbers::wage_mult_d, 3.0);
}

}

namespace {

// The global tuning file through the program folder.
class NumbersInProgramFolder : public testing::Test {
protected:
    void SetUp() override { eNumbers::setDefaults(); }
    void TearDown() override { eNumbers::setDefaults(); }

    // Built before SetUp runs and destroyed after TearDown, so each test has a program folder of
    // its own.
    eTempProgramFolder mFolder;
};

TEST_F(NumbersInProgramFolder, MissingGlobalFileIsWritten) {
    eNumbers::day_length_i = 1;
    testing::internal::CaptureStdout();
    loadNumbers();
    // The printed path is the bin folder with "../" appended, not a shortened one; the file itself
    // lands in the folder above bin.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "File missing " + mFolder.bin() + "../numbers.txt\n");
    const std::string content = mFolder.read("numbers.txt");
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 191);
    EXPECT_EQ(content.substr(0, content.find('\n') + 1), "day_length_i \"350\"\n");
    EXPECT_EQ(eNumbers::day_length_i, 350);
    EXPECT_FALSE(mFolder.exists("bin/numbers.txt"));
}

TEST_F(NumbersInProgramFolder, CampaignFileThenGlobalAgain) {
    mFolder.write("numbers.txt", "day_length_i \"500\"\nwage_mult_d \"2\"\n");
    mFolder.write("Adventures/One/numbers.txt",
                  "day_length_i \"700\"\narcher_hp_i \"10\"\n");
    // One capture spans all three loads, because each file lacks keys and would print a message
    // for them. The text is dropped unchecked.
    testing::internal::CaptureStdout();
    loadNumbers();
    EXPECT_EQ(eNumbers::day_length_i, 500);
    EXPECT_DOUBLE_EQ(eNumbers::wage_mult_d, 2.0);

    // The campaign's file replaces the global values instead of adding to them: wage_mult_d, which
    // it lacks, goes to the default 1.0 and not to the global 2.0.
    readNumbersFile(mFolder.root() + "Adventures/One/numbers.txt");
    EXPECT_EQ(eNumbers::day_length_i, 700);
    EXPECT_EQ(eNumbers::archer_hp_i, 10);
    EXPECT_DOUBLE_EQ(eNumbers::wage_mult_d, 1.0);

    // Loading the global file again leaves nothing of the campaign: archer_hp_i, absent here, goes
    // from 10 back to its default 300.
    loadNumbers();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(eNumbers::day_length_i, 500);
    EXPECT_EQ(eNumbers::archer_hp_i, 300);
    EXPECT_DOUBLE_EQ(eNumbers::wage_mult_d, 2.0);
    // Neither file was rewritten.
    EXPECT_EQ(mFolder.read("numbers.txt"), "day_length_i \"500\"\nwage_mult_d \"2\"\n");
}

}
