/*
 * Checks the reader of lines made of a key and a quoted value, using a scratch file. read() writes
 * the content, parses it into its own copy of the given table and returns that copy, so the
 * expectations cover whole tables, earlier entries included. MissingFile calls the reader
 * directly, since read() expects success.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "text/ekeyvaluefile.h"

namespace {

class KeyValueFile : public testing::Test {
protected:
    // The process id in the name keeps test processes that run at the same time apart.
    void SetUp() override {
        mPath = (std::filesystem::temp_directory_path() /
                 ("kv_test_" + std::to_string(getpid()) + ".txt")).string();
    }
    void TearDown() override { std::filesystem::remove(mPath); }

    std::map<std::string, std::string> read(const std::string& content,
                                            std::map<std::string, std::string> table = {}) {
        // The stream is a temporary and closes at the end of this statement, so the content is
        // written out before the reader opens the file.
        std::ofstream(mPath, std::ios::binary) << content;
        EXPECT_TRUE(readKeyValueFile(mPath, table));
        return table;
    }

    std::string mPath;
};

TEST_F(KeyValueFile, Lines) {
    using eTable = std::map<std::string, std::string>;
    EXPECT_EQ(read(""), eTable{});
    EXPECT_EQ(read("; a comment\n;x\n"), eTable{});
    EXPECT_EQ(read(";PHRASE_x \"v\"\n"), (eTable{{";PHRASE_x", "v"}}));
    EXPECT_EQ(read(";phrase_x \"v\"\n"), eTable{});
    EXPECT_EQ(read("\tkey \"v\"\n\r\n"), eTable{});
    EXPECT_EQ(read(" \"v\"\n"), (eTable{{"", "v"}}));
    EXPECT_EQ(read("key\t= \"a b \"\n"), (eTable{{"key", "a b "}}));
    EXPECT_EQ(read("key \"open\n"), (eTable{{"key", "open"}}));
    EXPECT_EQ(read("key \"v\" \"w\" remark\n"), (eTable{{"key", "v"}}));
    // The key ends at the first blank, while the value starts after the first quote of the whole
    // line, so they can overlap: the quotes at 2 and 6 enclose y x.
    EXPECT_EQ(read("ke\"y x\"\n"), (eTable{{"ke\"y", "y x"}}));
    EXPECT_EQ(read("key \"\"\nk2 \""), (eTable{{"key", ""}, {"k2", ""}}));
    EXPECT_EQ(read("a \"1\"\na \"2\"\n"), (eTable{{"a", "2"}}));
    EXPECT_EQ(read("key novalue\n", {{"key", "old"}}), (eTable{{"key", "old"}}));
    EXPECT_EQ(read("b \"2\"\n", {{"a", "1"}}), (eTable{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(read("a \"1\"\r\nb \"open\r\nc \"3\""),
              (eTable{{"a", "1"}, {"b", "open"}, {"c", "3"}}));
    EXPECT_EQ(read("noblank\n"), eTable{});
}

TEST_F(KeyValueFile, MissingFile) {
    std::map<std::string, std::string> table{{"a", "1"}};
    testing::internal::CaptureStdout();
    EXPECT_FALSE(readKeyValueFile(mPath + ".none", table));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "File missing " + mPath + ".none\n");
    EXPECT_EQ(table.size(), 1u);
}

}
