#pragma once

#include <ios>
#include <streambuf>
#include <string>

// A stream buffer over bytes that cannot be sought, as a pipe: its size is
// not known to a reader, which checks lengths as the bytes arrive.
class eUnseekableBuf : public std::streambuf {
public:
    explicit eUnseekableBuf(const std::string& data) : mData(data) {
        char* p = mData.data();
        setg(p, p, p + mData.size());
    }

protected:
    pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override {
        return pos_type(off_type(-1));
    }
    pos_type seekpos(pos_type, std::ios_base::openmode) override { return pos_type(off_type(-1)); }

private:
    std::string mData;
};
