// Imploded blocks: each input, written to a file in the system's temporary
// folder, is read from its start by the three readers of imploded blocks
// (a grid of bytes, a grid of int32, the whole output as bytes), each with
// a reader of its own.
#include <cstddef>
#include <cstdint>

#include "import/qfile.h"
#include "support/pakfixtures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ePakTempFile file(data, size);
    {
        QFile reader(file.path());
        reader.readCompressedGrid();
    }
    {
        QFile reader(file.path());
        reader.readCompressedIntGrid();
    }
    {
        QFile reader(file.path());
        reader.readCompressedBytes();
    }
    return 0;
}
