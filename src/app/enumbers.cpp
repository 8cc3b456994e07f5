#include "app/enumbers.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/egamedirectory.h"
#include "text/ekeyvaluefile.h"

void eNumbers::setDefaults() {
    for(int i = 0; i < gNumberKeyCount; i++) {
        const auto& k = gNumberKeys[i];
        if(k.intValue) *k.intValue = static_cast<int>(k.defaultValue);
        else *k.doubleValue = k.defaultValue;
    }
}

int eNumbers::largest(const int& member) {
    for(int i = 0; i < gNumberKeyCount; i++) {
        const auto& k = gNumberKeys[i];
        if(k.intValue == &member) return static_cast<int>(k.maximum);
    }
    return member;
}

namespace {
// Standard string-to-int conversion: leading white space and a sign are
// accepted and conversion stops at the first non-digit. False when no digit
// is found or the number does not fit an int.
bool toInt(const std::string& text, int& result) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(begin, &end, 10);
    if(end == begin) return false;
    if(errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    result = static_cast<int>(v);
    return true;
}

bool toDouble(const std::string& text, double& result) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(begin, &end);
    if(end == begin) return false;
    if(errno == ERANGE) return false;
    result = v;
    return true;
}
}

namespace {
// A number as the messages about numbers.txt show it ("%d" or "%f").
std::string shown(int v) { return std::to_string(v); }

std::string shown(double v) {
    const int n = std::snprintf(nullptr, 0, "%f", v);
    std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if(n > 0) std::snprintf(text.data(), text.size() + 1, "%f", v);
    return text;
}

bool parseNumber(const std::string& text, int& v) { return toInt(text, v); }

// A value that is not a number is refused like one that does not parse.
bool parseNumber(const std::string& text, double& v) {
    return toDouble(text, v) && !std::isnan(v);
}

// Reads the key's value from the table (or, when rewriting, writes the
// default): a missing or invalid value gives the default, a value outside
// [minimum, maximum] the nearer limit, each with a message.
template <typename T>
void readNumber(eNumbersReadContext& context, const std::string& key, T& value,
                T defaultValue, T minimum, T maximum) {
    if(context.rewrite) {
        context.file << key << " \"" << defaultValue << "\"\n";
        value = defaultValue;
        return;
    }
    const auto it = context.table.find(key);
    if(it == context.table.end()) {
        printf("Could not find '%s' in numbers.txt. Using default value %s\n",
               key.c_str(), shown(defaultValue).c_str());
        value = defaultValue;
        return;
    }
    T v = 0;
    if(!parseNumber(it->second, v)) {
        printf("Invalid '%s' value '%s' in numbers.txt. Using default value %s\n",
               key.c_str(), it->second.c_str(), shown(defaultValue).c_str());
        value = defaultValue;
        return;
    }
    value = v;
    if(v > maximum) {
        printf("Value of '%s' in numbers.txt is too big. Using max value %s\n",
               key.c_str(), shown(maximum).c_str());
        value = maximum;
    } else if(v < minimum) {
        printf("Value of '%s' in numbers.txt is too small. Using min value %s\n",
               key.c_str(), shown(minimum).c_str());
        value = minimum;
    }
}
}

void readNumberInt(eNumbersReadContext& context, const std::string& key,
                   int& value, int defaultValue, int minimum, int maximum) {
    readNumber(context, key, value, defaultValue, minimum, maximum);
}

void readNumberDouble(eNumbersReadContext& context, const std::string& key,
                      double& value, double defaultValue, double minimum,
                      double maximum) {
    readNumber(context, key, value, defaultValue, minimum, maximum);
}

void readNumbersFile(const std::string& path) {
    eNumbersReadContext context;
    readKeyValueFile(path, context.table);
    context.rewrite = context.table.empty();
    if(context.rewrite) {
        context.file.open(path, std::ios::out | std::ios::trunc);
    }
    for(int i = 0; i < gNumberKeyCount; i++) {
        const auto& k = gNumberKeys[i];
        if(k.intValue) {
            readNumberInt(context, k.key, *k.intValue,
                          static_cast<int>(k.defaultValue),
                          static_cast<int>(k.minimum),
                          static_cast<int>(k.maximum));
        } else {
            readNumberDouble(context, k.key, *k.doubleValue, k.defaultValue,
                             k.minimum, k.maximum);
        }
    }
    if(context.file.is_open()) context.file.close();
}

void loadNumbers() {
    readNumbersFile(programFolder() + "../numbers.txt");
}
