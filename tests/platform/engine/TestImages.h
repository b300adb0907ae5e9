#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

// Tiny real pictures made with the libraries themselves.
namespace test_images {

// The pixels (rows of the format's channels) as a PNG; empty when libpng
// refuses them.
inline std::string encodePng(const std::vector<unsigned char>& pixels, int width, int height, png_uint_32 format)
{
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
        return "";
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, &bytes[0], &size, 0, pixels.data(), 0, nullptr)) {
        return "";
    }
    bytes.resize(size);
    return bytes;
}

// An RGBA PNG whose top-left pixel is (10, 20, 30, 40) and the rest opaque red.
inline std::string png(int width, int height)
{
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 0);
    for (int i = 0; i < width * height; ++i) {
        pixels[i * 4 + 0] = 255;
        pixels[i * 4 + 3] = 255;
    }
    const unsigned char corner[4] = {10, 20, 30, 40};
    std::memcpy(pixels.data(), corner, 4);
    return encodePng(pixels, width, height, PNG_FORMAT_RGBA);
}

// A JPEG (RGB colour space) of a grey band on noise; the top-left pixel is grey.
inline std::string jpeg(int width, int height)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width * 3), 128);
    unsigned int noise = 12345;
    while (info.next_scanline < info.image_height) {
        for (std::size_t i = 0; info.next_scanline >= 4 && i < row.size(); ++i) {
            noise = noise * 1103515245u + 12345u;
            row[i] = static_cast<unsigned char>(noise >> 24);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// A JPEG of one flat grey (one component) or colour (three, 2x2 subsampled)
// with Huffman tables fitted to it, so as short as the format allows;
// progressive when asked (the library's usual scans).
inline std::string flatJpeg(int width, int height, int components, bool progressive)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    info.optimize_coding = TRUE;
    if (progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width * components), 90);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// The same JPEG with its frame header claiming another size.
inline std::string claimingSize(std::string jpeg, int width, int height)
{
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        const unsigned char marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xff && (marker == 0xc0 || marker == 0xc2)) {
            jpeg[i + 5] = static_cast<char>(height >> 8);
            jpeg[i + 6] = static_cast<char>(height & 0xff);
            jpeg[i + 7] = static_cast<char>(width >> 8);
            jpeg[i + 8] = static_cast<char>(width & 0xff);
            break;
        }
    }
    return jpeg;
}

// The same JPEG with every scan's picture data taken out: each scan header
// is followed at once by the next marker.
inline std::string withEmptyScans(const std::string& jpeg)
{
    std::string out;
    std::size_t at = 0;
    while (at + 4 <= jpeg.size()) {
        const unsigned char marker = static_cast<unsigned char>(jpeg[at + 1]);
        if (marker == 0xd8) {
            out.append(jpeg, at, 2);
            at += 2;
            continue;
        }
        if (marker == 0xd9) {
            break;
        }
        const std::size_t length = (std::size_t(static_cast<unsigned char>(jpeg[at + 2])) << 8) |
                                   static_cast<unsigned char>(jpeg[at + 3]);
        out.append(jpeg, at, 2 + length);
        at += 2 + length;
        if (marker == 0xda) {
            // Skip to the next marker that is not a stuffed byte or a restart.
            while (at + 1 < jpeg.size()) {
                const unsigned char next = static_cast<unsigned char>(jpeg[at + 1]);
                if (static_cast<unsigned char>(jpeg[at]) == 0xff && next != 0x00 && (next < 0xd0 || next > 0xd7)) {
                    break;
                }
                ++at;
            }
        }
    }
    out += "\xff\xd9";
    return out;
}

// A flat grey PNG, as short as deflate allows.
inline std::string flatGreyPng(int width, int height)
{
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height, 90);
    return encodePng(pixels, width, height, PNG_FORMAT_GRAY);
}

// Recomputes the CRC of the PNG chunk that starts at offset (its length field).
inline void fixChunkCrc(std::string* png, std::size_t offset)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(png->data()) + offset;
    const std::size_t length = (std::size_t(bytes[0]) << 24) | (std::size_t(bytes[1]) << 16) |
                               (std::size_t(bytes[2]) << 8) | std::size_t(bytes[3]);
    unsigned long crc = 0xffffffffUL;
    for (std::size_t i = 4; i < 8 + length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320UL & (0UL - (crc & 1UL)));
        }
    }
    crc ^= 0xffffffffUL;
    for (int i = 0; i < 4; ++i) {
        (*png)[offset + 8 + length + static_cast<std::size_t>(i)] = static_cast<char>((crc >> (24 - 8 * i)) & 0xff);
    }
}

// 57 bytes: a PNG whose header claims an RGBA picture of that size, an
// empty IDAT chunk and the end.
inline std::string pngClaiming(unsigned width, unsigned height)
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    const unsigned char header[25] = {0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                      static_cast<unsigned char>(width >> 24), static_cast<unsigned char>(width >> 16),
                                      static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width),
                                      static_cast<unsigned char>(height >> 24), static_cast<unsigned char>(height >> 16),
                                      static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height),
                                      8, 6, 0, 0, 0, 0, 0, 0, 0};
    png.append(reinterpret_cast<const char*>(header), sizeof header);
    png.append(std::string("\0\0\0\0IDAT\0\0\0\0", 12));
    png.append(std::string("\0\0\0\0IEND\0\0\0\0", 12));
    fixChunkCrc(&png, 8);
    fixChunkCrc(&png, 33);
    fixChunkCrc(&png, 45);
    return png;
}

inline const unsigned char* bytesOf(const std::string& data)
{
    return reinterpret_cast<const unsigned char*>(data.data());
}

} // namespace test_images
