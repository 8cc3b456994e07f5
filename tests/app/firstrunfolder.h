#pragma once

// The program's folder of a start-up test as the start script lays it out,
// and the process's text tables and data folder kept while the test runs
// the program's own start-up on them.

#include <filesystem>
#include <map>
#include <string>

#include "app/egamedirectory.h"
#include "support/shippeddata.h"
#include "support/tempprogramfolder.h"
#include "text/eeventmessages.h"
#include "text/egametexts.h"

// Keeps the process's text tables and the older game's data folder and
// puts them back when it goes; the tables are left empty, so that the run
// reads the program's own texts as the program does. The event phrases too:
// they load once per process, and an earlier test's folder may have left
// them loaded empty.
class eTextTablesKept {
public:
    eTextTablesKept()
        : mTexts(gameTexts), mMessages(gameMessages), mLanguage(languageTexts), mLoaded(gameTextsLoaded),
          mDataDirectory(gameDataDirectory), mEventMessages(eventMessages) {
        eventMessages = eEventMessages();
        gameTexts.clear();
        gameMessages.clear();
        languageTexts.clear();
        gameTextsLoaded = false;
    }
    ~eTextTablesKept() {
        gameTexts = mTexts;
        gameMessages = mMessages;
        languageTexts = mLanguage;
        gameTextsLoaded = mLoaded;
        gameDataDirectory = mDataDirectory;
        eventMessages = mEventMessages;
    }
    eTextTablesKept(const eTextTablesKept&) = delete;
    eTextTablesKept& operator=(const eTextTablesKept&) = delete;

private:
    std::map<int, std::map<int, std::string>> mTexts;
    std::map<int, eGameMessage> mMessages;
    std::map<std::string, std::string> mLanguage;
    bool mLoaded;
    std::string mDataDirectory;
    eEventMessages mEventMessages;
};

// A first run's folder: the packs this build made linked in, the shipped
// data, and a stand-in of the older game holding only DATA, named in
// "tesk_path.txt".
inline void layOutFirstRunFolder(const eTempProgramFolder& folder) {
    const std::filesystem::path root(folder.root());
    for(const char* pack : {"interface.e", "i15.e", "i30.e", "i45.e", "i60.e"}) {
        std::filesystem::create_symlink(std::filesystem::path(GAME_PACK_DIR) / pack, root / pack);
    }
    installShippedData(folder.root());
    std::filesystem::create_directories(root / "older" / "DATA");
    folder.write("tesk_path.txt", "../older/\n");
}

// The sample campaigns this build made, copied into "Adventures", and the
// save folder of one leader.
inline void addSampleCampaignsAndLeader(const eTempProgramFolder& folder, const std::string& leader) {
    const std::filesystem::path root(folder.root());
    std::filesystem::create_directories(root / "Adventures");
    std::filesystem::copy(std::filesystem::path(GAME_PACK_DIR) / "Adventures", root / "Adventures",
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(root / "Save" / leader);
}
