/*
 * Turns RGBA images into PNG or JPEG bytes in memory through libpng and libjpeg. Each public
 * encoder checks the size and prepares its buffers, then calls a helper that runs the C library.
 * Library errors jump back into that helper by longjmp and come out as false, which the encoder
 * turns into an ArtError.
 */
#include "encode.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "model.h"

namespace artgen {

namespace {

// Called by libpng for each piece of output; the io pointer is the vector given to
// png_set_write_fn.
void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Does nothing, but has to be there: given a null flush function, libpng falls back to one that
// takes the io pointer for a FILE.
void pngFlush(png_structp) {}

// Runs libpng; false when it reported an error. Holds nothing that needs a
// destructor across its setjmp.
bool runPng(const Image& image, std::vector<uint8_t>* out, const png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if(!png) return false;
    png_infop info = png_create_info_struct(png);
    if(!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // An error in any libpng call below lands here with a nonzero value, and both structs are
    // freed before returning.
    if(setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, pngWrite, pngFlush);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.w), static_cast<png_uint_32>(image.h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// mgr must stay the first member: jpegFail gets a pointer to it and casts that to the whole
// struct.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and the default one ends the process.
void jpegFail(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(e->jump, 1);
}

bool runJpeg(const Image& image, const uint8_t* rgb, unsigned char** buffer, unsigned long* size) {
    jpeg_compress_struct cinfo;
    JpegError err;
    // jpeg_std_error fills in all the handlers, so error_exit can be replaced only after it.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    if(setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // With *buffer null, libjpeg allocates the output itself with malloc, and the caller has to
    // free it.
    jpeg_mem_dest(&cinfo, buffer, size);
    cinfo.image_width = static_cast<JDIMENSION>(image.w);
    cinfo.image_height = static_cast<JDIMENSION>(image.h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 85, TRUE);
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.optimize_coding = FALSE;
    jpeg_start_compress(&cinfo, TRUE);
    while(cinfo.next_scanline < cinfo.image_height) {
        // Rows are packed at 3 bytes a pixel: at width 100, row 2 starts at byte 600.
        JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<size_t>(cinfo.next_scanline) * static_cast<size_t>(image.w) * 3);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

std::vector<uint8_t> encodePng(const Image& image) {
    if(image.w < 1 || image.h < 1) throw ArtError("cannot encode an empty image");
    // The row pointers live here and not in runPng, where a longjmp could skip the vector's
    // destructor.
    std::vector<png_bytep> rows(static_cast<size_t>(image.h));
    for(int y = 0; y < image.h; ++y) rows[static_cast<size_t>(y)] = const_cast<png_bytep>(image.at(0, y));
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(image.w) * static_cast<size_t>(image.h) / 4 + 1024);
    if(!runPng(image, &out, rows.data())) throw ArtError("libpng failed to encode a page");
    return out;
}

std::vector<uint8_t> encodeJpeg(const Image& image) {
    if(image.w < 1 || image.h < 1) throw ArtError("cannot encode an empty image");
    std::vector<uint8_t> rgb(static_cast<size_t>(image.w) * static_cast<size_t>(image.h) * 3);
    // Pixel 2, for example, goes from bytes 8 to 10 of the source to bytes 6 to 8, and its alpha
    // at byte 11 is left out.
    for(size_t i = 0, n = static_cast<size_t>(image.w) * static_cast<size_t>(image.h); i < n; ++i) {
        rgb[3 * i] = image.px[4 * i];
        rgb[3 * i + 1] = image.px[4 * i + 1];
        rgb[3 * i + 2] = image.px[4 * i + 2];
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = runJpeg(image, rgb.data(), &buffer, &size);
    std::vector<uint8_t> out;
    if(ok) out.assign(buffer, buffer + size);
    // Freed before the throw, so both outcomes pass here; free accepts null.
    std::free(buffer);
    if(!ok) throw ArtError("libjpeg failed to encode a picture");
    return out;
}

// Two steps are needed: # does not expand its argument, so a single macro would give the name of
// the version macro instead of its value.
#define ARTGEN_STR2(x) #x
#define ARTGEN_STR(x) ARTGEN_STR2(x)

std::string libraryVersions() {
    return std::string("libpng ") + png_get_libpng_ver(nullptr) + ", zlib " + zlibVersion() +
           ", libjpeg-turbo " ARTGEN_STR(LIBJPEG_TURBO_VERSION) " (" ARTGEN_STR(JPEG_LIB_VERSION) ")";
}

} // namespace artgen
