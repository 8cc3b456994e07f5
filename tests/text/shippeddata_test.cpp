/*
 * Checks the shipped data files against what the program asks of them. scanSources() searches the
 * source tree for calls with literal arguments and turns them into references, while hand-kept
 * tables name texts and keys whose arguments are computed or passed through variables.
 * ShippedTexts reads the text files into tables of its own, looks up both sets, and compares entry
 * counts with line counts so that a lost or merged line shows. ShippedEventPhrases loads the event
 * phrases into the global store and restores it afterwards. A separate test opens the window icon.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <SDL2/SDL_image.h>

#include "app/egamedirectory.h"
#include "support/shippeddata.h"
#include "text/eeventmessages.h"
#include "text/egametexts.h"
#include "text/ekeyvaluefile.h"

namespace fs = std::filesystem;

namespace {

// Every (group, index) that the screens and the simulation show with an
// index computed at run time, or that a screen yet to be built names: one
// line per group, "group: first-last first-last single ...". A screen that
// comes to show another text adds it here.
const char* const kTextRanges[] = {
    // Shared words, menus, message box and dialogs.
    "0: 0-1", "1: 1 3-5", "2: 0", "5: 0 6-7 9 13 16-17 72-75 104-105 179-180 190-195", "6: 0",
    "8: 1 5 9 13 45 55", "12: 1-2", "13: 1-2 5 8", "18: 0-1", "41: 0-5 7-11 17-18 20-24 30",
    "42: 1-2",
    "44: 5 39 44-45 74 94 148 157-160 162-163 175 177 209-212 214-215 219 248-249 267 271 "
    "275 281-283 286-289 291 306-308 310-313 320 322-325 328 333-334 349-350 356-362 368 "
    "374 378 391 394",
    "62: 0-2 5 9 38", "63: 5", "292: 0-4",
    // Dates, goods, gods, heroes, monsters, world cities and banners.
    "20: 0-1", "25: 0-11", "160: 0-11", "23: 0-23 25", "98: 1-23 25", "50: 0-13 16 18-19 "
    "22-29 55", "52: 0-27", "157: 0-13", "162: 0-2", "163: 0-7", "190: 0-15 17",
    "332: 0-195", "21: 0-81", "139: 0-83", "196: 0-20", "37: 0-9 22-31", "39: 0-2 4-6",
    "65: 0-19", "253: 0-3", "138: 0-33 36 71-74 76-77 79-80", "275: 0-15",
    // Tips of the board, the build tools and the heroes' halls.
    "19: 19 24-25 33 111-117 124 187-188 194-202 211-212 215-223 225-244 246-248 "
    "252-253 255-257",
    // Building names, the build menu and houses.
    "28: 2-28 30-58 60-64 67-74 76-97 100-114 117-122 124-125 127-133 135-137 139-142 "
    "145-146 148-152 157 169 199-209 211-218 220",
    "29: 0-12", "127: 15 17-28 46 48-51 53-57", "128: 0", "198: 1-21 34-35",
    "185: 8-31 35 37-52 54-58 62 116-122 124 126-130", "66: 41-46",
    // Info texts of the buildings: title, description and state lines.
    "75: 0-1", "76: 0-9", "77: 0-9", "78: 0-9", "79: 0-10", "80: 0-4 12-14", "81: 0-4 12-14",
    "82: 0-4 12-14", "89: 0-1 4 6-11", "90: 0-7 9-21 34-35 38-49 62-63",
    "97: 0-1 3-5 10-12 17 23-25", "102: 0-2 4 8-12", "103: 0-1 14-15", "104: 0-1 4-10",
    "105: 8", "106: 0-1 5-11 13 15", "107: 0-1", "108: 0-6", "109: 0-1 4-10",
    "112: 0-1 4-10", "113: 0-1 4-10", "114: 0-1 4-10", "115: 0-1", "116: 0-1",
    "117: 0-1 4-10", "118: 0-1 4-10", "119: 0-1 4-10", "120: 0-1 4-10", "121: 0-1 4-10",
    "122: 0-1 4-11", "123: 0-1 4-10", "124: 0-1 4-11", "125: 0-1 4-11", "126: 0-1 4-11",
    "132: 0-4 9-107 112-128 130", "134: 0-1", "135: 0-1", "137: 0-33", "140: 0-1",
    "141: 0-10 14", "154: 0-1 4-10 12 14-16", "155: 0-1", "159: 0-1 4-8", "164: 0 4-10",
    "166: 0-1", "167: 0-4 6 8-10 12-15 18-21", "168: 0-1", "169: 0-1 4-10",
    "170: 0 2-3 5-6", "171: 0 2-3 6-9", "175: 0-1 4-10 12-15 17-20",
    "179: 0-8 10 13 17-25 27 29-31", "281: 0-1 4-11", "334: 0-10", "335: 0-10",
    "336: 0-10", "337: 0-4 12-14", "338: 0-4 12-14", "339: 0-4 12-14", "69: 0-1 4 9 13-15",
    // Panels of the game view: storage, trade, monuments, finances, labour.
    "129: 14-16", "130: 0-3 6 12-13 17-18 20-21", "178: 0 2 23-36", "59: 1-3 9 16-17 19-25",
    "60: 0 4-13 16-18 20-22 24-27",
    // Game menu, advisors, army and world map.
    "14: 1-24", "47: 0-9 11 13 15 19 21 23 25", "51: 0-2 6 8 11-21 23-28 31-32 54 67-68 79 "
    "82-84 86-88",
    "55: 8-10 12-21", "56: 1-12 17 19-23", "57: 1-8 27-28", "58: 1-14 75-79",
    "61: 1 4 6-8 13 27-28 30-34 36-38 94-95 97 107 111 115 127-137 144 146 148-149 153-155 "
    "187 195",
    "64: 1-3 5 7-9 11-13 15-21 23 25-26 30-32 37-44 49-51 53 55 57-62 66-67 69 72-77 79",
    "68: 9 17 37-39 44-46 170-171 174-175", "88: 0-10 24", "131: 0-1", "133: 1-13",
    "283: 0 6-7 9-14 16 18-24", "285: 0-5", "286: 0-6",
    // Goals, campaigns and the editor.
    "194: 0-10 12-20 22 24 26-28 30-41 43-45 48 50-61 63 69 71 73-78 81 83 85 87 89 "
    "91-94 97-100",
    "195: 2-10 12-15 17-18 20-21 23 25 34-44 47-50 58", "278: 4-6 9 11-17",
    "287: 0-3 6", "293: 9", "54: 9", "35: 2-3 13 23-24", "156: 1-5 20 23-25 27-28",
    "182: 0-2", "290: 1-9 35-38 45-50", "94: 0-3", "48: 0-16 18-28 47-49 56-77 86-94",
    // What walkers, gods, monsters and heroes say (lines their rules can pick).
    "202: 0-3", "203: 0-7", "205: 0-1", "208: 0-7", "210: 0-8", "211: 0-9", "341: 0-9",
    "212: 0-11", "213: 0-11", "214: 0-11", "215: 0-11", "216: 0-11", "340: 0-9",
    "217: 0-9", "218: 0-9", "219: 0-9", "220: 0-10", "229: 0-6", "231: 0-7", "232: 0-7",
    "221: 0-7", "233: 0-7", "234: 0-7", "235: 0-7", "236: 0-7", "238: 0-7", "242: 0-7",
    "345: 0-7", "346: 0-7", "347: 0-7", "348: 0-7", "342: 0-10", "241: 0-5", "240: 0-12",
    "244: 0-4", "245: 0-4", "246: 0-4", "247: 0-4", "349: 0-4", "351: 0-4", "239: 0-8",
    "230: 0-4", "222: 0-2", "223: 0-2", "224: 0-2", "225: 0-2", "226: 0-2", "227: 0-2",
    "344: 0-2",
    "300: 0-2", "301: 0-2", "302: 0-2", "303: 0-2", "304: 0-2", "305: 0-2", "306: 0-2",
    "307: 0-2", "308: 0-2", "309: 0-2", "310: 0-2", "311: 0-2", "353: 0-2", "354: 0-2",
    "318: 0", "319: 0", "320: 0", "321: 0", "322: 0", "323: 0", "324: 0", "325: 0",
    "326: 0", "327: 0", "328: 0", "329: 0", "330: 0", "355: 0", "356: 0", "357: 0",
    "358: 0",
    "312: 0-6", "313: 0-6", "314: 0-6", "315: 0-6", "316: 0-6", "317: 0-6", "359: 0-6",
    "360: 0-6",
};

// Translation keys that the sources pass through a variable rather than as
// a literal.
const char* const kKeysThroughVariables[] = {
    "tiny_textures", "small_textures", "medium_textures", "large_textures",
    // The terrain editor's button table.
    "terrain_apply", "terrain_forest", "terrain_chopped_forest", "terrain_rainforest",
    "terrain_normal_forest", "terrain_water", "terrain_beach", "terrain_marsh", "terrain_fish",
    "terrain_urchin", "terrain_flat_rock", "terrain_tall_rock", "terrain_marble",
    "terrain_black_marble", "terrain_copper_ore", "terrain_silver_ore", "terrain_orichalc",
    "terrain_scrub", "terrain_scrub_area", "terrain_remove_scrub", "terrain_soften_scrub",
    "terrain_level_out", "terrain_reset_elevation", "terrain_assign_all", "terrain_neutral",
};

// Translation keys that screens yet to be built name.
const char* const kKeysOfScreens[] = {
    "resume_game", "return", "close", "settings", "editor", "city_editor", "conditions",
    "restore", "clear", "both_directions", "one_direction", "map", "add_city", "name", "leader",
    "tribute", "rec_tribute", "water_trade", "no_fog_of_war", "fog_of_war", "cities_on_board",
    "resize", "width", "height", "iterative", "random", "hardcoded", "automatic",
};

// The functions that take a translation key: every string literal among
// their arguments is a key.
const char* const kKeyFunctions[] = {"languageText", "addNamedTrigger", "supplyDemandName"};

using eTextTable = std::map<int, std::map<int, std::string>>;

// A file that cannot be opened gives an empty string, so the scan finds no references in it.
std::string fileText(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// One reference found in a source file.
struct eReference {
    std::string where;  // file:line
    int group = 0;
    // For gameMessage() this holds the message id and group stays 0. A translation key uses
    // neither of the two.
    int index = 0;
    std::string key;
};

int lineAt(const std::string& text, size_t pos) {
    int line = 1;
    for(size_t i = 0; i < pos && i < text.size(); i++) line += text[i] == '\n';
    return line;
}

// A decimal literal at pos (blanks before it skipped); false when there is
// none.
bool readLiteral(const std::string& text, size_t& pos, int& value) {
    while(pos < text.size() && text[pos] == ' ') pos++;
    // Taken after the blanks, so that the final comparison tells whether a digit was read. A
    // variable name or a minus sign therefore gives false, with pos left on that character.
    const size_t begin = pos;
    value = 0;
    while(pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        pos++;
    }
    return pos > begin;
}

bool readChar(const std::string& text, size_t& pos, char c) {
    while(pos < text.size() && text[pos] == ' ') pos++;
    // Even when c is not found, pos has moved past the blanks.
    if(pos >= text.size() || text[pos] != c) return false;
    pos++;
    return true;
}

// Whether name starts at pos as a whole word followed by '('.
bool callAt(const std::string& text, size_t pos, const std::string& name) {
    // A letter, digit or underscore in front means that a longer name ends here: xgameText( is
    // refused, while ::gameText( is accepted. The cast is needed because isalnum() is undefined
    // for negative char values.
    if(pos > 0) {
        const char b = text[pos - 1];
        if(std::isalnum(static_cast<unsigned char>(b)) || b == '_') return false;
    }
    // Only the bracket is compared. The caller has to have found name at pos already, which also
    // keeps pos + name.size() within the text; compare() throws for a start beyond the end.
    return text.compare(pos + name.size(), 1, "(") == 0;
}

// What the sources under src/ ask for with literals: game texts
// gameText(g, i), messages gameMessage(id) and translation keys.
struct eSourceReferences {
    std::vector<eReference> texts;
    std::vector<eReference> messages;
    std::vector<eReference> keys;
};

// Works on plain text without parsing C++, so a call inside a comment counts as well. Declarations
// such as gameText(int group, ...) drop out because no literal follows the bracket. The references
// are not made unique; a text used twice is checked twice, each time with its own place in the
// report.
eSourceReferences scanSources() {
    eSourceReferences r;
    for(const auto& e : fs::recursive_directory_iterator(sourceDir())) {
        const std::string ext = e.path().extension().string();
        if(!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string text = fileText(e.path());
        const std::string file = fs::relative(e.path(), sourceDir()).string();
        // Captures text and file by reference, so it must not outlive this pass of the loop.
        const auto where = [&](size_t pos) { return file + ":" + std::to_string(lineAt(text, pos)); };
        for(size_t at = text.find("gameText("); at != std::string::npos;
            at = text.find("gameText(", at + 1)) {
            if(!callAt(text, at, "gameText")) continue;
            // 9 is the length of "gameText(", so pos stands on the first argument.
            size_t pos = at + 9;
            eReference ref;
            // The closing bracket is part of the test: gameText(5, 6 + i) reads 5 and 6, then
            // meets '+' and is left out, since its index is not 6. Texts with computed indices
            // like this one have to be listed in kTextRanges instead.
            if(readLiteral(text, pos, ref.group) && readChar(text, pos, ',') &&
               readLiteral(text, pos, ref.index) && readChar(text, pos, ')')) {
                ref.where = where(at);
                r.texts.push_back(ref);
            }
        }
        for(size_t at = text.find("gameMessage("); at != std::string::npos;
            at = text.find("gameMessage(", at + 1)) {
            if(!callAt(text, at, "gameMessage")) continue;
            // 12 is the length of "gameMessage(".
            size_t pos = at + 12;
            eReference ref;
            if(readLiteral(text, pos, ref.index) && readChar(text, pos, ')')) {
                ref.where = where(at);
                r.messages.push_back(ref);
            }
        }
        // Each name becomes a std::string so that the bracket can be appended for the search.
        for(const std::string name : kKeyFunctions) {
            for(size_t at = text.find(name + "("); at != std::string::npos;
                at = text.find(name + "(", at + 1)) {
                if(!callAt(text, at, name)) continue;
                // The literals inside the balanced parentheses of the call.
                int depth = 1;
                // Starts behind the opening bracket with depth 1 and ends when that bracket is
                // closed. More than one literal can turn up: languageText(big ? "a" : "b") gives
                // the keys a and b. If such a call is nested in another key function, its literal
                // is recorded for both, which merely repeats the check.
                for(size_t i = at + name.size() + 1; i < text.size() && depth > 0; i++) {
                    const char c = text[i];
                    if(c == '(') depth++;
                    if(c == ')') depth--;
                    if(c != '"') continue;
                    const size_t end = text.find('"', i + 1);
                    if(end == std::string::npos) break;
                    eReference ref;
                    // Points at the literal and not at the call, which helps when the arguments
                    // run over several lines.
                    ref.where = where(i);
                    ref.key = text.substr(i + 1, end - i - 1);
                    r.keys.push_back(ref);
                    // Jumps to the closing quote, so brackets inside a literal do not change depth
                    // and the closing quote is not taken for an opening one.
                    i = end;
                }
            }
        }
    }
    return r;
}

// The (group, index) pairs of one line of kTextRanges.
std::vector<std::pair<int, int>> parseRangeLine(const std::string& line) {
    // The line "1: 1 3-5" gives (1,1), (1,3), (1,4) and (1,5).
    std::vector<std::pair<int, int>> out;
    std::istringstream in(line);
    int group = -1;
    char colon = 0;
    in >> group >> colon;
    // colon starts at 0, so a line without its group prefix is reported here together with its
    // content.
    EXPECT_EQ(colon, ':') << line;
    std::string token;
    while(in >> token) {
        const size_t dash = token.find('-');
        const int first = std::stoi(token.substr(0, dash));
        // stoi() stops at the first character that is not a digit and does not complain about the
        // rest. A table line split over two literals therefore needs a blank at the split: "18-19"
        // joined directly to "22-29" would read as 18 to 1922.
        const int last = dash == std::string::npos ? first : std::stoi(token.substr(dash + 1));
        EXPECT_LE(first, last) << line;
        // A reversed range adds no pairs, so the expectation above is what reveals it.
        for(int i = first; i <= last; i++) out.emplace_back(group, i);
    }
    return out;
}

// Counts the lines of a file that start, after blanks, with prefix.
int countLines(const fs::path& path, const std::string& prefix) {
    // A file that cannot be opened counts as 0 lines.
    std::ifstream f(path);
    std::string line;
    int n = 0;
    while(std::getline(f, line)) {
        // Skips blanks but not tabs. Lines that are empty or all blanks give npos and are not
        // counted, so an empty prefix counts every line that has some other character.
        const size_t at = line.find_first_not_of(' ');
        if(at != std::string::npos && line.compare(at, prefix.size(), prefix) == 0) n++;
    }
    return n;
}

// Reads into members instead of the global tables, so there is nothing to put back, and each test
// starts from freshly read files.
class ShippedTexts : public testing::Test {
protected:
    void SetUp() override {
        const std::string data = shippedDataDir();
        // A fatal failure in SetUp() keeps gtest from running the test body, so a missing file
        // gives one clear failure instead of thousands of missing texts.
        ASSERT_TRUE(readTextXml(mTexts, data + "Tesk_Text.xml"));
        ASSERT_TRUE(readMessageXml(mMessages, data + "Tesk_MM.xml"));
        ASSERT_TRUE(readKeyValueFile(data + "Text/language.txt", mKeys));
    }
    // Looks up with find() so that a miss adds no entry, which would spoil the counts taken over
    // mTexts. A missing text and an empty one both come back as "", and the tests treat both as an
    // error.
    std::string text(int group, int index) const {
        const auto g = mTexts.find(group);
        if(g == mTexts.end()) return "";
        const auto t = g->second.find(index);
        return t == g->second.end() ? "" : t->second;
    }

    eTextTable mTexts;
    std::map<int, eGameMessage> mMessages;
    std::map<std::string, std::string> mKeys;
};

TEST_F(ShippedTexts, EveryLiteralReferenceOfTheSourcesHasItsText) {
    const eSourceReferences refs = scanSources();
    // The scan itself works: the sources ask for many texts and keys.
    EXPECT_GT(refs.texts.size(), 50u);
    EXPECT_GT(refs.keys.size(), 40u);
    for(const eReference& r : refs.texts) {
        EXPECT_NE(text(r.group, r.index), "")
            << r.where << ": gameText(" << r.group << ", " << r.index << ")";
    }
    for(const eReference& r : refs.messages) {
        // Title and content are required here; the subtitle is checked for every shipped message
        // in EveryLineOfTheFilesIsReadAsOneWholeText.
        const auto m = mMessages.find(r.index);
        EXPECT_TRUE(m != mMessages.end() && !m->second.title.empty() &&
                    !m->second.content.empty())
            << r.where << ": gameMessage(" << r.index << ")";
    }
    for(const eReference& r : refs.keys) {
        const auto k = mKeys.find(r.key);
        EXPECT_TRUE(k != mKeys.end() && !k->second.empty()) << r.where << ": key " << r.key;
    }
}

TEST_F(ShippedTexts, TheTextsOfComputedIndicesAndOfEveryScreenAreThere) {
    // Counts the pairs looked up, so that a parser returning nothing cannot let the test pass
    // without having checked anything.
    int checked = 0;
    for(const char* line : kTextRanges) {
        for(const auto& [group, index] : parseRangeLine(line)) {
            EXPECT_NE(text(group, index), "") << "game text (" << group << ", " << index << ")";
            checked++;
        }
    }
    EXPECT_GT(checked, 2500);
    // operator[] adds an empty entry for a missing key, which then fails the comparison. The added
    // entry does not reach the key count of another test, as each test has its own fixture.
    for(const char* key : kKeysThroughVariables) EXPECT_NE(mKeys[key], "") << key;
    for(const char* key : kKeysOfScreens) EXPECT_NE(mKeys[key], "") << key;
}

TEST_F(ShippedTexts, EveryLineOfTheFilesIsReadAsOneWholeText) {
    // Each string line gives one text of its own: none is dropped for a
    // malformed id, none joins another of the same index, none is empty,
    // and none is cut short by a '<' inside it.
    const std::string data = shippedDataDir();
    size_t entries = 0;
    for(const auto& [group, texts] : mTexts) {
        for(const auto& [index, t] : texts) {
            entries++;
            EXPECT_NE(t, "") << group << ", " << index;
        }
    }
    // Two lines with the same group and index join into one entry, and a line with a malformed id
    // adds none. In both cases there are fewer entries than lines and the comparison fails.
    EXPECT_EQ(static_cast<int>(entries), countLines(data + "Tesk_Text.xml", "<string id="));
    std::ifstream texts(data + "Tesk_Text.xml");
    std::string line;
    while(std::getline(texts, line)) {
        // With start position 0, rfind() can match at the beginning of the line alone, which makes
        // it a prefix test.
        if(line.rfind("<string id=", 0) != 0) continue;
        const size_t open = line.find('>');
        const size_t close = line.rfind("</string>");
        ASSERT_NE(close, std::string::npos) << line;
        // The first '<' after the opening tag has to be the closing tag itself. In <string
        // id="0">a<b</string> the first is at 16 and the closing tag at 18, so the line is
        // reported.
        EXPECT_EQ(line.find('<', open + 1), close) << line;
    }
    // A message id used twice fills one entry, so it shows as a table smaller than the number of
    // message lines.
    EXPECT_EQ(static_cast<int>(mMessages.size()), countLines(data + "Tesk_MM.xml", "<message id="));
    for(const auto& [id, m] : mMessages) {
        EXPECT_FALSE(m.title.empty() || m.content.empty() || m.subtitle.empty()) << id;
    }
    // Translations: every line that is not a comment is a key with a text.
    const int keyLines = countLines(data + "Text/language.txt", "") -
                         countLines(data + "Text/language.txt", ";");
    // A key given twice keeps one entry and makes the table smaller than the line count. A line
    // starting with ;PHRASE_ would also break the equality, since it is subtracted as a comment
    // here while the reader takes it as a key.
    EXPECT_EQ(static_cast<int>(mKeys.size()), keyLines);
    for(const auto& [key, t] : mKeys) EXPECT_NE(t, "") << key;
}

TEST(ShippedData, TheWindowIconLoads) {
    SDL_Surface* const icon = IMG_Load((shippedDataDir() + "older/tesk.ico").c_str());
    // Has to be fatal, because the lines below read through the pointer.
    ASSERT_NE(icon, nullptr) << IMG_GetError();
    // The size checks are not fatal, so the surface is freed even when one of them fails.
    EXPECT_EQ(icon->w, 32);
    EXPECT_EQ(icon->h, 32);
    SDL_FreeSurface(icon);
}

// The event message store filled from the shipped phrase file, put back
// afterwards.
class ShippedEventPhrases : public testing::Test {
protected:
    // The order matters: the store is copied before it is emptied, and the directory is set before
    // the load that uses it. Starting from an empty store keeps phrases of an earlier load out of
    // the count.
    void SetUp() override {
        mSaved = eventMessages;
        eventMessages = eEventMessages();
        mSavedDirectory = gameDataDirectory;
        // Ends in a slash because the loader's file lies below it at Model/Tesk eventmsg.txt.
        gameDataDirectory = shippedDataDir() + "older/";
        testing::internal::CaptureStdout();
        // The result and the output are kept instead of being judged here, so that a test can
        // report on them.
        mLoaded = loadEventMessages();
        mOut = testing::internal::GetCapturedStdout();
    }
    // gtest calls this even when the test body has failed, so later tests find the store and the
    // directory as they were.
    void TearDown() override {
        eventMessages = mSaved;
        gameDataDirectory = mSavedDirectory;
    }

    eEventMessages mSaved;
    std::string mSavedDirectory;
    std::string mOut;
    bool mLoaded = false;
};

TEST_F(ShippedEventPhrases, EveryKeyTheMessagesAskForIsThere) {
    EXPECT_TRUE(mLoaded);
    // Neither the file nor any key the loader asks for is missing.
    EXPECT_EQ(mOut, "");
    const std::string path = shippedDataDir() + "older/Model/Tesk eventmsg.txt";
    // The prefix includes the blank, so lines such as ;PHRASE_x stay in the count; the key-value
    // reader takes those as keys and not as comments.
    const int lines = countLines(path, "") - countLines(path, "; ");
    // A phrase key that occurs twice makes the store smaller than the number of lines.
    EXPECT_EQ(static_cast<int>(eventMessages.phrases.size()), lines);
    for(const auto& [key, phrase] : eventMessages.phrases) EXPECT_NE(phrase, "") << key;
}

// Takes one or a few messages of each kind as samples. A wrong key in the loader or a misspelled
// placeholder in the phrase file shows up as a placeholder that is not found.
TEST_F(ShippedEventPhrases, BodiesHoldThePlaceholdersTheirMessagesFill) {
    const eEventMessages& m = eventMessages;
    struct eCase {
        const char* what;
        // Refers to the text inside the global store without copying it, so the store must not be
        // reassigned while the cases are in use; TearDown() does that after they are gone.
        const std::string& text;
        std::vector<const char*> placeholders;
    };
    const std::vector<eCase> cases = {
        {"invasion", m.invasion.text, {"[a_foreign_army]", "[city_name]",
                                       "[time_until_attack]", "[reason_phrase]"}},
        {"monster invades", m.monsters[8].invades.text, {"[time_until_attack]",
                                                         "[reason_phrase]"}},
        {"god helps", m.gods[4].help.text, {"[reason_phrase]"}},
        {"god's monster", m.gods[12].unleashesMonster.text, {"[reason_phrase]"}},
        {"god's quest", m.gods[0].quest2.message.text, {"[hero_needed]"}},
        {"hero arrives", m.heroes[3].arrives.text, {"[reason_phrase]"}},
        {"request", m.generalRequest[0].initial.text, {"[greeting]", "[player_name]",
                                                       "[city_name]", "[amount]", "[item]",
                                                       "[time_allotted]"}},
        {"tribute due", m.tributeDue.initial.text, {"[amount]", "[item]"}},
        {"gift", m.gift.granted.text, {"[city_name]", "[gift_size]", "[amount]", "[item]"}},
        {"favour", m.favorChangeIncrease.text, {"[reason_phrase]"}},
        {"troops", m.underAttack[2].initial.text, {"[city_name]", "[rival_city_name]",
                                                   "[travel_time]"}},
        {"terrorized", m.terrorized[0].initial.text, {"[monster]", "[travel_time]"}},
        {"population", m.population1000.text, {"[greeting]", "[player_name]"}},
    };
    for(const eCase& c : cases) {
        for(const char* p : c.placeholders) {
            // Checks in one direction: a listed placeholder has to occur, brackets included, but
            // one in the text that is not listed here goes unreported.
            EXPECT_NE(c.text.find(p), std::string::npos) << c.what << ": " << p;
        }
    }
}

} // namespace
