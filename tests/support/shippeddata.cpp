/*
 * Lends a test the project's data files, either copied into a folder or loaded into the program's
 * global tables. Both classes copy the globals they are about to change, load the shipped files in
 * the constructor and put the copies back in the destructor, so overlapping objects of one class
 * have to end in reverse order of construction. A failed load is reported with ADD_FAILURE, which
 * lets the test run on, so read() is there to be checked.
 */
#include "support/shippeddata.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "app/egamedirectory.h"
#include "text/eeventmessages.h"
#include "text/egametexts.h"
#include "text/ekeyvaluefile.h"

namespace fs = std::filesystem;

std::string shippedDataDir() { return GAME_DATA_DIR; }

std::string sourceDir() { return GAME_SOURCE_DIR; }

void installShippedData(const std::string& root) {
    const fs::path from(shippedDataDir());
    const fs::path to(root);
    const auto copy = [&](const fs::path& relative) {
        fs::create_directories((to / relative).parent_path());
        fs::copy_file(from / relative, to / relative, fs::copy_options::overwrite_existing);
    };
    copy("Tesk_Text.xml");
    copy("Tesk_MM.xml");
    copy("Text/language.txt");
    for(const auto& e : fs::directory_iterator(from / "Sanctuaries")) {
        copy(fs::path("Sanctuaries") / e.path().filename());
    }
    copy("older/Model/Tesk eventmsg.txt");
    copy("older/tesk.ico");
}

eShippedTexts::eShippedTexts() : mTexts(gameTexts), mLanguage(languageTexts) {
    gameTexts.clear();
    languageTexts.clear();
    mRead = readTextXml(gameTexts, shippedDataDir() + "Tesk_Text.xml");
    // The call stands before && so that the second file is read even when the first one failed.
    mRead = readKeyValueFile(shippedDataDir() + "Text/language.txt", languageTexts) && mRead;
    if(!mRead) ADD_FAILURE() << "the shipped game texts were not read from " << shippedDataDir();
}

eShippedTexts::~eShippedTexts() {
    gameTexts = mTexts;
    languageTexts = mLanguage;
}

eShippedEventMessages::eShippedEventMessages()
    : mMessages(std::make_unique<eEventMessages>(eventMessages)), mDirectory(gameDataDirectory) {
    eventMessages = eEventMessages();
    gameDataDirectory = shippedDataDir() + "older/";
    testing::internal::CaptureStdout();
    mRead = loadEventMessages() && !eventMessages.phrasesMissing && !eventMessages.phrases.empty();
    // The capture ends before the failure is reported, so that anything the loader printed becomes
    // part of the message.
    const std::string printed = testing::internal::GetCapturedStdout();
    if(!mRead) ADD_FAILURE() << "the shipped event messages were not read from " << gameDataDirectory << ": " << printed;
}

eShippedEventMessages::~eShippedEventMessages() {
    eventMessages = *mMessages;
    gameDataDirectory = mDirectory;
}
