#include "app/esettings.h"

eSettings currentSettings;

bool eSettings::sizeEnabled(int size) const {
    switch(size) {
    case 0: return tinyTextures;
    case 1: return smallTextures;
    case 2: return mediumTextures;
    case 3: return largeTextures;
    default: return false;
    }
}

std::vector<int> eSettings::availableSizes() const {
    std::vector<int> result;
    for(int i = 0; i < 4; i++) {
        if(sizeEnabled(i)) result.push_back(i);
    }
    return result;
}
