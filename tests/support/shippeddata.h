#pragma once

#include <map>
#include <memory>
#include <string>

// The program's own data files as the project keeps them in data/, with the
// trailing separator: the game texts, messages and translations, the
// sanctuary ground plans, and under older/ what the stand-in of the older
// game's folder receives.
std::string shippedDataDir();
// The program's sources (src/), with the trailing separator.
std::string sourceDir();
// Copies the shipped data into root (with its trailing separator) the way
// the start script lays out its runtime folder: the text files and the
// ground plans into root, the event message phrases and the window icon into
// root/older/, the stand-in of the older game's folder.
void installShippedData(const std::string& root);

// The game texts and the translations of the shipped files for one test;
// the tables as they were come back when it goes out of scope. A file that
// cannot be read fails the test.
class eShippedTexts {
public:
    eShippedTexts();
    ~eShippedTexts();
    eShippedTexts(const eShippedTexts&) = delete;
    eShippedTexts& operator=(const eShippedTexts&) = delete;

    // Whether both files were read.
    bool read() const { return mRead; }

private:
    std::map<int, std::map<int, std::string>> mTexts;
    std::map<std::string, std::string> mLanguage;
    bool mRead = false;
};

class eEventMessages;

// The event message phrases of the shipped file, loaded for one test from
// data/older/ as the older game's folder; the store and the folder as they
// were come back when it goes out of scope. A file that cannot be read
// fails the test.
class eShippedEventMessages {
public:
    eShippedEventMessages();
    ~eShippedEventMessages();
    eShippedEventMessages(const eShippedEventMessages&) = delete;
    eShippedEventMessages& operator=(const eShippedEventMessages&) = delete;

    // Whether the file was read and held phrases.
    bool read() const { return mRead; }

private:
    std::unique_ptr<eEventMessages> mMessages;
    std::string mDirectory;
    bool mRead = false;
};
