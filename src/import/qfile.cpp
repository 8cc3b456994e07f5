#include "import/qfile.h"

QFile::QFile(const std::string& path) : std::ifstream(path, std::ios::binary) {
    if(!is_open()) return;
    const std::streamoff start = tellg();
    std::ifstream end(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = end.is_open() ? static_cast<std::streamoff>(end.tellg()) : -1;
    if(start < 0 || size < start) return;
    mLimit = size - start;
    ok = true;
}

int64_t QFile::available() {
    const std::streamoff at = tellg();
    if(at < 0 || at >= mLimit) return 0;
    return mLimit - at;
}

uint8_t QFile::readU8() {
    if(available() < 1) {
        ok = false;
        return 0;
    }
    const int c = get();
    if(c == traits_type::eof()) {
        ok = false;
        return 0;
    }
    return static_cast<uint8_t>(c);
}

uint16_t QFile::readU16() {
    if(!ok) return 0;
    const int64_t count = available() < 2 ? available() : 2;
    unsigned char bytes[2] = {0, 0};
    if(count > 0) read(reinterpret_cast<char*>(bytes), count);
    if(count < 2 || gcount() < 2) {
        ok = false;
        return 0;
    }
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

void QFile::seek(int64_t offset) {
    // A read that met the end of the stream leaves it failed: seeking
    // starts afresh.
    clear();
    seekg(offset, std::ios::beg);
}

void QFile::probeVersion() {
    isVersion2 = false;
    isAtlantean = false;
    if(!ok) return;
    seek(39165);
    isVersion2 = readU8() == 0xFF && ok;
    if(isVersion2 && ok) {
        seek(7788);
        const uint8_t culture = readU8();
        if(ok) isAtlantean = culture != 0;
    }
}
