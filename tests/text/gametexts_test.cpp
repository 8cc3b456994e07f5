/*
 * Checks the readers that turn XML-like lines into tables of game texts and messages, and the
 * loader that fills the global tables. The quoted-number parser is tested on its own, including
 * where it leaves its cursor. GameTextsFile writes a string to a temporary file and passes it to
 * one reader, together with a table that may already hold entries. GameTextsLoad works on the
 * globals themselves and swaps them out around each test, because a load happens once and the
 * loaded flag would otherwise carry over. The case tables spell out the format: which lines are
 * ignored, joined or cut short.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "support/tempprogramfolder.h"
#include "text/egametexts.h"

namespace {

using eTextTable = std::map<int, std::map<int, std::string>>;
using eMessageTable = std::map<int, eGameMessage>;

// On success next stands just past the closing quote: in id="7"> with start 3 the quotes are at 3
// and 5, so next is 6. On failure it shows where reading stopped: "1 2" stops at the blank at 2,
// and "2147483648" is refused only after its ten digits, so next is 11, on the closing quote. A
// wrong opening character still moves next by one, to 1 for 12".
TEST(QuotedNumber, Cases) {
    struct eCase {
        const char* line;
        int start;
        bool ok;
        int next;  // where next stands afterwards, also on failure
        int value; // expected when ok
    };
    for(const auto& c : {
            eCase{"\"12\">", 0, true, 4, 12},
            eCase{"\"12\"", 0, true, 4, 12},
            eCase{"\"007\"x", 0, true, 5, 7},
            eCase{"id=\"7\">", 3, true, 6, 7},
            eCase{"\"2147483647\"", 0, true, 12, INT_MAX},
            eCase{"\"12", 0, false, 3, 0},          // no closing quote
            eCase{"12\"", 0, false, 1, 0},          // no opening quote
            eCase{"\"", 0, false, 1, 0},            // the quote ends the line
            eCase{"\"1\"", 3, false, 3, 0},         // start at the end
            eCase{"\"1\"", 9, false, 9, 0},         // start past the end
            eCase{"\"1\"", -1, false, -1, 0},
            eCase{"\"1 2\"", 0, false, 2, 0},
            eCase{"\"-1\"", 0, false, 1, 0},
            eCase{"\"+1\"", 0, false, 1, 0},
            eCase{"\"1a\"", 0, false, 2, 0},
            eCase{"\"\"", 0, false, 1, 0},          // no digits
            eCase{"\"2147483648\"", 0, false, 11, 0},
            eCase{"\"99999999999999999999999\"", 0, false, 24, 0},
        }) {
        // Both outputs start at a value that no case expects, so a call that leaves next unwritten
        // is caught. After a failure the content of value is left open and not compared.
        int next = -100;
        int value = -100;
        EXPECT_EQ(readQuotedNumber(c.line, c.start, next, value), c.ok) << c.line;
        EXPECT_EQ(next, c.next) << c.line;
        if(c.ok) {
            EXPECT_EQ(value, c.value) << c.line;
        }
    }
}

// Writes one XML-like file into a temporary folder for the readers below.
class GameTextsFile : public testing::Test {
protected:
    std::string path(const std::string& name = "texts.xml") const {
        // The name is joined without a separator, so root() has to end in one.
        return mFolder.root() + name;
    }
    // The table comes in by value and goes back to the caller, so a test can seed it and compare
    // the whole outcome, including entries the reader must leave alone. The file is written anew
    // on each call, which lets one test run many cases in one folder.
    eTextTable readTexts(const std::string& content, eTextTable table = {}) {
        mFolder.write("texts.xml", content);
        EXPECT_TRUE(readTextXml(table, path()));
        return table;
    }
    eMessageTable readMessages(const std::string& content, eMessageTable table = {}) {
        mFolder.write("texts.xml", content);
        EXPECT_TRUE(readMessageXml(table, path()));
        return table;
    }

    // gtest builds a new fixture object for each test, so each test has a folder object of its
    // own.
    eTempProgramFolder mFolder;
};

// A group line creates its entry at once, which is why cases without an accepted string still
// expect {1, {}}. A group line that fails to parse leaves the current group in force: after id="1"
// and then id="x", string 3 lands in group 1. Whole tables are compared, so an entry too many
// fails a case just as a missing one does.
TEST_F(GameTextsFile, TextLines) {
    struct eCase {
        const char* what;
        const char* content;
        eTextTable result;
    };
    // Text begins one character past the closing quote of the id, whatever that character is:
    // "0"xyz gives yz. It ends at the closing tag or at the line end, so a second line is dropped,
    // and entities stay encoded. A line that stops right at the quote adds nothing, while one that
    // stops at its '>' adds an empty text.
    const std::vector<eCase> cases = {
        {"plain", "<?xml version=\"1.0\"?>\n<texts>\n<group id=\"1\">\n"
                  "  <string id=\"0\">Hello world</string>\n</group>\n</texts>\n",
         {{1, {{0, "Hello world"}}}}},
        {"tab indent is not skipped", "<group id=\"1\">\n\t<string id=\"0\">Tab</string>\n",
         {{1, {}}}},
        {"blank indent on both tags", "   <group id=\"4\">\n    <string id=\"2\">B</string>\n",
         {{4, {{2, "B"}}}}},
        {"string before the first group", "<string id=\"0\">x</string>\n<group id=\"2\">\n",
         {{2, {}}}},
        {"malformed group keeps the previous",
         "<group id=\"1\">\n<group id=\"x\">\n<string id=\"3\">y</string>\n",
         {{1, {{3, "y"}}}}},
        {"group needs a character after its quote",
         "<group id=\"1\">\n<group id=\"2\"\n<string id=\"0\">a</string>\n",
         {{1, {{0, "a"}}}}},
        {"no blank between tag and quote", "<group id= \"1\">\n<string id=\"0\">a\n", {}},
        {"group of no digits or out of range",
         "<group id=\"5\">\n<group id=\"\">\n<group id=\"2147483648\">\n<string id=\"1\">a\n",
         {{5, {{1, "a"}}}}},
        {"second group line continues the group",
         "<group id=\"1\">\n<string id=\"0\">a\n<group id=\"2\">\n<group id=\"1\">\n"
         "<string id=\"1\">b\n",
         {{1, {{0, "a"}, {1, "b"}}}, {2, {}}}},
        {"index given twice joins", "<group id=\"1\">\n<string id=\"0\">ab</string>\n"
                                    "<string id=\"0\">cd</string>\n",
         {{1, {{0, "abcd"}}}}},
        {"text over two lines keeps the first",
         "<group id=\"1\">\n<string id=\"0\">first line\nsecond line</string>\n",
         {{1, {{0, "first line"}}}}},
        {"entities and blanks stay", "<group id=\"1\">\n<string id=\"0\"> a &amp; b&#39; </string>\n",
         {{1, {{0, " a &amp; b&#39; "}}}}},
        {"the character after the quote is passed over unchecked",
         "<group id=\"1\">\n<string id=\"0\"xyz</string>\n", {{1, {{0, "yz"}}}}},
        {"string ending at its quote", "<group id=\"1\">\n<string id=\"5\"\n", {{1, {}}}},
        {"string ending at its '>'", "<group id=\"1\">\n<string id=\"5\">\n", {{1, {{5, ""}}}}},
        {"bad string ids", "<group id=\"1\">\n<string id=\"-1\">a\n<string id=\" 1\">b\n"
                           "<string id=\"\">c\n<string id=\"99999999999\">d\n<string id=\"2>e\n",
         {{1, {}}}},
        {"tags are case-sensitive", "<GROUP id=\"1\">\n<group id=\"2\">\n<String id=\"0\">a\n",
         {{2, {}}}},
        {"CRLF line ends", "<group id=\"1\">\r\n<string id=\"0\">x\r\n\r\n   \r\n"
                           "<string id=\"1\">y</string>\r\n",
         {{1, {{0, "x"}, {1, "y"}}}}},
        {"last line without a line feed", "<group id=\"1\">\n<string id=\"0\">end", {{1, {{0, "end"}}}}},
    };
    for(const auto& c : cases) {
        EXPECT_EQ(readTexts(c.content), c.result) << c.what;
    }
}

TEST_F(GameTextsFile, TextsAreAddedToTheTable) {
    // Group 1 occurs in the file and group 9 does not. Reading appends to what the table held, old
    // and +new giving old+new, so reading one file twice into the same table would double its
    // texts.
    const eTextTable before{{1, {{0, "old"}}}, {9, {{9, "kept"}}}};
    const auto after = readTexts("<group id=\"1\">\n<string id=\"0\">+new\n<string id=\"1\">n\n",
                                 before);
    EXPECT_EQ(after, (eTextTable{{1, {{0, "old+new"}, {1, "n"}}}, {9, {{9, "kept"}}}}));
}

// The expected triples are title, content and subtitle, in that order. Title and subtitle need a
// blank after the tag name and a '>' later in the line, so <title>T is ignored and <title
// align="c"> accepted. Content is the reverse and takes exactly <content>, so <content >C is
// ignored.
TEST_F(GameTextsFile, MessageLines) {
    struct eCase {
        const char* what;
        const char* content;
        eMessageTable result;
    };
    // A message line with a bad id keeps the current message, so the x after three such lines goes
    // to message 1. Repeated fields append, A and B giving AB, also when an id comes back later.
    // Leading blanks are skipped but a tab is not, hence a and not ab.
    const std::vector<eCase> cases = {
        {"whole message",
         "<messages>\n<message id=\"3\">\n  <title align=\"c\">T &amp; t</title>\n"
         "  <content>Body</content>\n  <subtitle x=\"1\">Sub</subtitle>\n</message>\n",
         {{3, {"T &amp; t", "Body", "Sub"}}}},
        {"lines before the first message",
         "<title >x</title>\n<content>y\n<subtitle >z\n<message id=\"1\">\n",
         {{1, {}}}},
        {"title without '>' or with nothing after it",
         "<message id=\"1\">\n<title noclose\n<title a>\n<subtitle b\n<subtitle >\n",
         {{1, {}}}},
        {"tags need their blank or '>'",
         "<message id=\"1\">\n<title>T</title>\n<subtitle>S\n<content >C\n<contents>D\n",
         {{1, {}}}},
        {"content with leading blanks or tabs",
         "<message id=\"1\">\n      <content>a</content>\n\t<content>b\n",
         {{1, {"", "a", ""}}}},
        {"content of nothing", "<message id=\"1\">\n<content>\n<content></content>\n",
         {{1, {}}}},
        {"texts are appended",
         "<message id=\"1\">\n<title >A\n<title >B\n<content>C\n<content>D\n",
         {{1, {"AB", "CD", ""}}}},
        {"malformed id keeps the current message",
         "<message id=\"1\">\n<message id=\"a\">\n<message id=\"2\"\n<message id=\"\">\n"
         "<content>x\n",
         {{1, {"", "x", ""}}}},
        {"message ids switch and return",
         "<message id=\"1\">\n<content>a\n<message id=\"2\">\n<content>b\n"
         "<message id=\"1\">\n<subtitle >c\n",
         {{1, {"", "a", "c"}}, {2, {"", "b", ""}}}},
        {"text over two lines keeps the first",
         "<message id=\"1\">\r\n<content>one\r\ntwo</content>\r\n", {{1, {"", "one", ""}}}},
    };
    for(const auto& c : cases) {
        EXPECT_EQ(readMessages(c.content), c.result) << c.what;
    }
}

TEST_F(GameTextsFile, MissingFileLeavesTheTable) {
    // A '%' in the path must reach the output as it stands.
    const std::string missing = path("no%s%dfile.xml");
    // The table starts with an entry so that a reader which clears or adds before noticing the
    // missing file is caught.
    eTextTable texts{{1, {{0, "a"}}}};
    // The capture must be on before the call and ends with GetCapturedStdout(), so each reader
    // needs its own pair.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(readTextXml(texts, missing));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "File missing " + missing + "\n");
    EXPECT_EQ(texts, (eTextTable{{1, {{0, "a"}}}}));

    eMessageTable messages{{2, {"t", "", ""}}};
    testing::internal::CaptureStdout();
    EXPECT_FALSE(readMessageXml(messages, missing));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "File missing " + missing + "\n");
    EXPECT_EQ(messages, (eMessageTable{{2, {"t", "", ""}}}));
}

// Empties the three global tables and the loaded flag for one test and puts
// them back afterwards.
class GameTextsLoad : public testing::Test {
protected:
    void SetUp() override { swapGlobals(); }
    void TearDown() override { swapGlobals(); }

    // A swap undoes itself, so one function serves both ends. The first call moves the real state
    // into the empty members and leaves blank globals; the second brings it back, and what the
    // test loaded dies with the fixture. Another global filled by loadGameTexts() would need its
    // swap here.
    void swapGlobals() {
        std::swap(mTexts, gameTexts);
        std::swap(mMessages, gameMessages);
        std::swap(mLanguage, languageTexts);
        std::swap(mLoaded, gameTextsLoaded);
    }

    eTextTable mTexts;
    eMessageTable mMessages;
    std::map<std::string, std::string> mLanguage;
    // Has to start false: swapped into gameTextsLoaded, true would make loadGameTexts() return
    // without reading.
    bool mLoaded = false;
};

TEST_F(GameTextsLoad, ReadsTheThreeFilesOnce) {
    eTempProgramFolder folder;
    folder.write("Tesk_Text.xml", "<group id=\"2\">\n<string id=\"1\">Two one</string>\n");
    folder.write("Tesk_MM.xml", "<message id=\"7\">\n<title >Seven</title>\n");
    folder.write("Text/language.txt", "ok_key \"OK\"\n");
    // Files beside the program folder itself are not the ones read.
    folder.write("bin/Tesk_Text.xml", "<group id=\"3\">\n<string id=\"0\">wrong\n");

    testing::internal::CaptureStdout();
    EXPECT_TRUE(loadGameTexts());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(gameTextsLoaded);
    EXPECT_EQ(gameText(2, 1), "Two one");
    EXPECT_EQ(gameMessage(7).title, "Seven");
    EXPECT_EQ(languageText("ok_key"), "OK");
    // Asked with count(), because gameText(3, 0) would itself add the group whose absence is
    // checked.
    EXPECT_EQ(gameTexts.count(3), 0u);

    // A missed look-up reads as empty and adds its entry.
    EXPECT_EQ(gameText(2, 5), "");
    EXPECT_EQ(gameTexts.at(2).count(5), 1u);
    EXPECT_EQ(languageText("none"), "");
    EXPECT_EQ(languageTexts.count("none"), 1u);

    // The second call reads nothing, also when the files have changed.
    folder.write("Tesk_Text.xml", "<group id=\"2\">\n<string id=\"1\">changed\n");
    folder.write("Text/language.txt", "ok_key \"changed\"\n");
    testing::internal::CaptureStdout();
    // False here means that this call read nothing, not that something went wrong; a load with
    // missing files returns the same value.
    EXPECT_FALSE(loadGameTexts());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(gameText(2, 1), "Two one");
    EXPECT_EQ(languageText("ok_key"), "OK");
}

TEST_F(GameTextsLoad, MissingFilesReadAsEmpty) {
    eTempProgramFolder folder;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(loadGameTexts());
    // The order of these lines is the order in which the loader tries the files, and a missing one
    // does not stop it from trying the next. The paths go up from bin(), so the files belong
    // beside bin and not inside it.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "File missing " + folder.bin() + "../Tesk_Text.xml\n"
              "File missing " + folder.bin() + "../Tesk_MM.xml\n"
              "File missing " + folder.bin() + "../Text/language.txt\n");
    EXPECT_TRUE(gameTextsLoaded);
    EXPECT_EQ(gameText(1, 1), "");
    // Tried once only, even though it failed.
    folder.write("Text/language.txt", "k \"v\"\n");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(loadGameTexts());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // This would read v if the second call had opened the new file.
    EXPECT_EQ(languageText("k"), "");
}

// The result follows language.txt alone: both XML files are missing here and the call still
// returns true, even though the translation file is empty.
TEST_F(GameTextsLoad, ResultIsThatOfTheTranslations) {
    eTempProgramFolder folder;
    folder.write("Text/language.txt", "");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(loadGameTexts());
    // Ends the capture and drops the reports about the two XML files.
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(gameTexts.empty());
    EXPECT_TRUE(gameMessages.empty());
}

}
