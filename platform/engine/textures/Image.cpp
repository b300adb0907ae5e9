#include "platform/engine/textures/Image.h"

#include "platform/engine/files/FileUtils.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

namespace eng {

namespace {

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool isPng(const unsigned char* data, std::size_t length)
{
    return length >= sizeof(kPngSignature) && std::memcmp(data, kPngSignature, sizeof(kPngSignature)) == 0;
}

bool isJpeg(const unsigned char* data, std::size_t length)
{
    return length >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff;
}

bool plausibleSize(unsigned long width, unsigned long height)
{
    return width > 0 && height > 0 && width <= static_cast<unsigned long>(Image::kMaxSide) &&
           height <= static_cast<unsigned long>(Image::kMaxSide);
}

bool decodePng(const unsigned char* data, std::size_t length, std::vector<unsigned char>* pixels, int* width,
               int* height, bool* hasAlpha)
{
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    // The simplified API reports errors by return value, without longjmp.
    if (png_image_begin_read_from_memory(&image, data, length) == 0) {
        png_image_free(&image);
        return false;
    }
    if (!plausibleSize(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    *hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    pixels->assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
    if (png_image_finish_read(&image, nullptr, pixels->data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    return true;
}

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool truncated;
};

void onJpegError(j_common_ptr info)
{
    // The library's default would exit the process.
    JpegError* error = reinterpret_cast<JpegError*>(info->err);
    std::longjmp(error->jump, 1);
}

void onJpegMessage(j_common_ptr info, int level)
{
    JpegError* error = reinterpret_cast<JpegError*>(info->err);
    // A cut-off file decodes as grey padding with only a warning; refuse it.
    if (level < 0 && error->manager.msg_code == JWRN_JPEG_EOF) {
        error->truncated = true;
    }
}

// No C++ objects with destructors live in this frame: longjmp skips them.
bool decodeJpeg(const unsigned char* data, std::size_t length, std::vector<unsigned char>* pixels, int* width,
                int* height)
{
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = onJpegError;
    error.manager.emit_message = onJpegMessage;
    error.truncated = false;
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !plausibleSize(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(info.output_width) * 4;
    pixels->assign(rowBytes * info.output_height, 255);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * 3, 1);
    while (info.output_scanline < info.output_height) {
        const std::size_t y = info.output_scanline;
        jpeg_read_scanlines(&info, row, 1);
        unsigned char* out = pixels->data() + y * rowBytes;
        for (JDIMENSION x = 0; x < info.output_width; ++x) {
            out[x * 4 + 0] = row[0][x * 3 + 0];
            out[x * 4 + 1] = row[0][x * 3 + 1];
            out[x * 4 + 2] = row[0][x * 3 + 2];
        }
    }
    jpeg_finish_decompress(&info);
    *width = static_cast<int>(info.output_width);
    *height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    return !error.truncated;
}

} // namespace

bool Image::initWithImageData(const unsigned char* data, std::size_t length)
{
    clear();
    if (data == nullptr) {
        return false;
    }
    bool ok = false;
    if (isPng(data, length)) {
        ok = decodePng(data, length, &m_pixels, &m_width, &m_height, &m_hasAlpha);
    } else if (isJpeg(data, length)) {
        ok = decodeJpeg(data, length, &m_pixels, &m_width, &m_height);
    }
    if (!ok) {
        clear();
    }
    return ok;
}

bool Image::initWithImageFile(const std::string& path)
{
    const std::vector<unsigned char> data = FileUtils::getInstance()->getDataFromFile(path);
    if (data.empty()) {
        clear();
        return false;
    }
    return initWithImageData(data.data(), data.size());
}

void Image::clear()
{
    m_width = 0;
    m_height = 0;
    m_hasAlpha = false;
    m_pixels.clear();
}

} // namespace eng
