#include "app/enumbers.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include "text/ekeyvaluefile.h"

void eNumbers::setDefaults() {
    for(int i = 0; i < gNumberKeyCount; i++) {
        const auto& k = gNumberKeys[i];
        if(k.intValue) *k.intValue = static_cast<int>(k.defaultValue);
        else *k.doubleValue = k.defaultValue;
    }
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

void readNumberInt(eNumbersReadContext& context, const std::string& key,
                   int& value, int defaultValue, int minimum, int maximum) {
    if(context.rewrite) {
        context.file << key << " \"" << defaultValue << "\"\n";
        value = defaultValue;
        return;
    }
    const auto it = context.table.find(key);
    if(it == context.table.end()) {
        printf("Could not find '%s' in numbers.txt. Using default value %d\n",
               key.c_str(), defaultValue);
        value = defaultValue;
        return;
    }
    int v = 0;
    if(!toInt(it->second, v)) {
        printf("Invalid '%s' value '%s' in numbers.txt. Using default value %d\n",
               key.c_str(), it->second.c_str(), defaultValue);
        value = defaultValue;
        return;
    }
    value = v;
    if(v > maximum) {
        printf("Value of '%s' in numbers.txt is too big. Using max value %d\n",
               key.c_str(), maximum);
        value = maximum;
    } else if(v < minimum) {
        printf("Value of '%s' in numbers.txt is too small. Using min value %d\n",
               key.c_str(), minimum);
        value = minimum;
    }
}

void readNumberDouble(eNumbersReadContext& context, const std::string& key,
                      double& value, double defaultValue, double minimum,
                      double maximum) {
    if(context.rewrite) {
        context.file << key << " \"" << defaultValue << "\"\n";
        value = defaultValue;
        return;
    }
    const auto it = context.table.find(key);
    if(it == context.table.end()) {
        printf("Could not find '%s' in numbers.txt. Using default value %f\n",
               key.c_str(), defaultValue);
        value = defaultValue;
        return;
    }
    double v = 0;
    if(!toDouble(it->second, v) || std::isnan(v)) {
        printf("Invalid '%s' value '%s' in numbers.txt. Using default value %f\n",
               key.c_str(), it->second.c_str(), defaultValue);
        value = defaultValue;
        return;
    }
    value = v;
    if(v > maximum) {
        printf("Value of '%s' in numbers.txt is too big. Using max value %f\n",
               key.c_str(), maximum);
        value = maximum;
    } else if(v < minimum) {
        printf("Value of '%s' in numbers.txt is too small. Using min value %f\n",
               key.c_str(), minimum);
        value = minimum;
    }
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
    std::string base;
    if(char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    readNumbersFile(base + "../numbers.txt");
}
