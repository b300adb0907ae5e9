#include "platform/engine/textures/Image.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/files/FileUtils.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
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

bool plausibleSize(unsigned long width, unsigned long height, const char* format)
{
    if (width > 0 && height > 0 && width <= static_cast<unsigned long>(Image::kMaxSide) &&
        height <= static_cast<unsigned long>(Image::kMaxSide)) {
        return true;
    }
    log("Image: %s of %lux%lu refused, beyond %dx%d", format, width, height, Image::kMaxSide, Image::kMaxSide);
    return false;
}

// Deflate writes at best 1032 bytes from one byte (a 258-byte match in two
// one-bit codes), so a picture whose compressed data is shorter than its
// pixels' bytes over that ratio cannot be whole.
const std::uint64_t kBestDeflateRatio = 1032;

std::uint32_t bigEndian32(const unsigned char* bytes)
{
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
           std::uint32_t(bytes[3]);
}

// The bytes of the IDAT chunks present, up to IEND or the end of the data.
std::uint64_t pngPictureBytes(const unsigned char* data, std::size_t length)
{
    std::uint64_t total = 0;
    std::size_t at = sizeof(kPngSignature);
    while (length - at >= 8) {
        const std::size_t chunk = bigEndian32(data + at);
        const unsigned char* type = data + at + 4;
        const std::size_t present = std::min(chunk, length - at - 8);
        if (std::memcmp(type, "IDAT", 4) == 0) {
            total += present;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        if (present < chunk || length - at - 8 - chunk < 4) {
            break;
        }
        at += 12 + chunk;
    }
    return total;
}

// Whether the PNG holds enough picture data for the size its header claims.
bool pngHasDataFor(const unsigned char* data, std::size_t length, const png_image& image)
{
    // IHDR comes first (libpng has checked it): bit depth and colour type.
    const unsigned bitDepth = data[24];
    const unsigned colourType = data[25];
    const unsigned channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    const std::uint64_t pixelBytes = std::uint64_t(image.width) * image.height * bitDepth * channels / 8;
    const std::uint64_t needed = pixelBytes / kBestDeflateRatio;
    const std::uint64_t present = pngPictureBytes(data, length);
    if (present >= needed) {
        return true;
    }
    log("Image: PNG of %ux%u refused, %llu bytes of picture data where it needs at least %llu", image.width,
        image.height, static_cast<unsigned long long>(present), static_cast<unsigned long long>(needed));
    return false;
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
    if (!plausibleSize(image.width, image.height, "PNG") || !pngHasDataFor(data, length, image)) {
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
    // Missing or broken picture data decodes as grey padding with only a
    // warning: a cut-off file, a scan that stops short or holds nothing (the
    // next marker comes at once), a code no table has. Refuse at once,
    // before decoding the rest of a picture that is not there.
    const int code = error->manager.msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE)) {
        log("Image: JPEG refused, %s", code == JWRN_HUFF_BAD_CODE ? "its picture data is broken"
                                                                    : "its picture data is missing or cut short");
        std::longjmp(error->jump, 1);
    }
}

// Whether the JPEG is long enough for the size its header claims: every 8x8
// block of every component costs at least two bits in a sequential Huffman
// scan (a DC difference and an end of block) and one in the first DC scan of
// a progressive picture.
bool jpegHasDataFor(const jpeg_decompress_struct& info, std::size_t length)
{
    int maxH = 1;
    int maxV = 1;
    for (int i = 0; i < info.num_components; ++i) {
        maxH = std::max(maxH, info.comp_info[i].h_samp_factor);
        maxV = std::max(maxV, info.comp_info[i].v_samp_factor);
    }
    std::uint64_t blocks = 0;
    for (int i = 0; i < info.num_components; ++i) {
        const std::uint64_t w = (std::uint64_t(info.image_width) * info.comp_info[i].h_samp_factor + maxH - 1) / maxH;
        const std::uint64_t h = (std::uint64_t(info.image_height) * info.comp_info[i].v_samp_factor + maxV - 1) / maxV;
        blocks += ((w + 7) / 8) * ((h + 7) / 8);
    }
    const std::uint64_t needed = blocks * (info.progressive_mode ? 1 : 2) / 8;
    if (length >= needed) {
        return true;
    }
    log("Image: JPEG of %ux%u refused, %zu bytes where it needs at least %llu", info.image_width, info.image_height,
        length, static_cast<unsigned long long>(needed));
    return false;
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
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !plausibleSize(info.image_width, info.image_height, "JPEG")) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (info.arith_code) {
        // Its codes cost a fraction of a bit: no length proves a size.
        log("Image: JPEG refused, arithmetic coding");
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (!jpegHasDataFor(info, length)) {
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
    return true;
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

bool Image::saveToFile(const std::string& path, bool isToRGB) const
{
    const std::string extension = ".png";
    const bool isPngName = path.size() > extension.size() &&
                           path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
    if (!isPngName) {
        log("Image: cannot save %s, only .png files are written", path.c_str());
        return false;
    }
    if (m_pixels.empty()) {
        log("Image: cannot save %s, the image is empty", path.c_str());
        return false;
    }
    std::vector<unsigned char> pixels;
    if (isToRGB) {
        pixels.reserve(m_pixels.size() / 4 * 3);
        for (std::size_t i = 0; i < m_pixels.size(); i += 4) {
            pixels.insert(pixels.end(), m_pixels.begin() + static_cast<std::ptrdiff_t>(i),
                          m_pixels.begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
    } else {
        pixels = m_pixels;
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    image.format = isToRGB ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr) == 0) {
        log("Image: cannot save %s, %s", path.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    std::vector<unsigned char> file(size);
    const bool encoded = png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (!encoded) {
        log("Image: cannot save %s, %s", path.c_str(), image.message);
        return false;
    }
    file.resize(size);
    if (!FileUtils::getInstance()->writeDataToFile(file, path)) {
        log("Image: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

void Image::clear()
{
    m_width = 0;
    m_height = 0;
    m_hasAlpha = false;
    m_pixels.clear();
}

} // namespace eng
