#pragma once

#include <map>
#include <string>

// Reads a file of lines `key "value"` into table, adding or replacing
// entries (the table is not emptied first). Lines without a blank or tab
// after the key, or without a double quote, are skipped; lines starting
// with ';' are comments unless they start with ";PHRASE". False, after
// printing "File missing", when the file cannot be opened.
bool readKeyValueFile(const std::string& path,
                      std::map<std::string, std::string>& table);
