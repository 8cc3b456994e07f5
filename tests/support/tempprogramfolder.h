#pragma once

#include <string>

// A fresh temporary folder tree for one test: root/ with an empty bin/ in
// it. While it lives, programFolder() answers bin/ (with its trailing
// separator), so every "../" path of the program names a file in root/.
// The folder is removed and programFolder() asks SDL again when it goes out
// of scope.
class eTempProgramFolder {
public:
    eTempProgramFolder();
    ~eTempProgramFolder();
    eTempProgramFolder(const eTempProgramFolder&) = delete;
    eTempProgramFolder& operator=(const eTempProgramFolder&) = delete;

    // root/, with its trailing separator.
    const std::string& root() const { return mRoot; }
    // root/bin/, what programFolder() answers.
    const std::string& bin() const { return mBin; }
    // Writes content (bytes as they stand) to root/relativePath, creating
    // the folders on the way.
    void write(const std::string& relativePath, const std::string& content) const;
    // The bytes of root/relativePath; empty when there is no such file.
    std::string read(const std::string& relativePath) const;
    bool exists(const std::string& relativePath) const;

private:
    std::string mRoot;
    std::string mBin;
};
