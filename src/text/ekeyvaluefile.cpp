/*
 * Parses a text file line by line into keys and quoted values; a value ends at the next double
 * quote, with no escape for a quote inside it.
 */
#include "text/ekeyvaluefile.h"

#include <cstdio>
#include <fstream>

bool readKeyValueFile(const std::string& path,
                      std::map<std::string, std::string>& table) {
    // Binary mode leaves carriage returns in the data on every platform, so the loop strips them
    // itself.
    std::ifstream file(path, std::ios::binary);
    if(!file) {
        printf("File missing %s\n", path.c_str());
        return false;
    }
    std::string line;
    while(std::getline(file, line)) {
        // A carriage return before the line feed belongs to the line break.
        if(!line.empty() && line.back() == '\r') line.pop_back();
        if(line.empty()) continue;
        const char first = line[0];
        if(first == '\r' || first == '\t') continue;
        if(first == ';') {
            // The leading semicolon stays part of the stored key.
            if(line.size() < 7 || line.compare(1, 6, "PHRASE") != 0) continue;
        }
        const size_t keyEnd = line.find_first_of(" \t");
        if(keyEnd == std::string::npos) continue;
        const size_t open = line.find('"');
        if(open == std::string::npos) continue;
        const size_t close = line.find('"', open + 1);
        // Without a closing quote the value is the rest of the line, trailing blanks included.
        std::string value = close == std::string::npos ?
                            line.substr(open + 1) :
                            line.substr(open + 1, close - open - 1);
        table[line.substr(0, keyEnd)] = std::move(value);
    }
    return true;
}
