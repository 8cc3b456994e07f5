/*
 * Builds a throwaway program folder on disk and points the program's folder lookup at its bin/.
 * The override is one global setting that the destructor clears rather than puts back, so these
 * objects are meant to live one at a time.
 */
#include "support/tempprogramfolder.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/egamedirectory.h"

namespace fs = std::filesystem;

eTempProgramFolder::eTempProgramFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps test processes running side by side apart, the counter the folders made
    // within one process.
    const fs::path root = fs::temp_directory_path() /
        ("program_folder_" + std::to_string(getpid()) + "_" +
         std::to_string(counter++));
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    mRoot = root.string() + "/";
    mBin = mRoot + "bin/";
    setProgramFolderOverride(mBin);
}

eTempProgramFolder::~eTempProgramFolder() {
    setProgramFolderOverride(std::nullopt);
    // With an error code the removal reports failure without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code error;
    fs::remove_all(mRoot, error);
}

void eTempProgramFolder::write(const std::string& relativePath,
                               const std::string& content) const {
    const fs::path path = fs::path(mRoot) / relativePath;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string eTempProgramFolder::read(const std::string& relativePath) const {
    std::ifstream file(fs::path(mRoot) / relativePath, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

bool eTempProgramFolder::exists(const std::string& relativePath) const {
    return fs::exists(fs::path(mRoot) / relativePath);
}
