/*
 * Checks picture header reading on byte strings built in memory, so the tests open no picture
 * files. Two helpers assemble a minimal JPEG and PNG with a chosen density, and the case tables
 * pass these, or shortened and foreign bytes, to readPictureFacts and readPpmPixels. Refused input
 * is part of the contract: it must give default facts or an empty optional.
 */
#include "platform/picture_file.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

std::string jpegWithJfif(unsigned char units, int x, int y) {
    std::string b = "\xFF\xD8";
    // The length is passed because a literal with zero bytes would otherwise end at the first of
    // them. The segment length 0x0010 counts itself: 2 + 5 for the zero-ended name + 2 version + 1
    // units + 4 densities + 2 thumbnail = 16.
    b += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01", 11);
    b += static_cast<char>(units);
    b += {static_cast<char>(x >> 8), static_cast<char>(x & 0xFF), static_cast<char>(y >> 8),
          static_cast<char>(y & 0xFF)};
    b += std::string("\x00\x00", 2);         // no thumbnail
    b += std::string("\xFF\xDA\x00\x02", 4); // the picture data would start here
    return b;
}

std::string pngWithPhys(std::uint32_t perUnitX, std::uint32_t perUnitY, unsigned char unit) {
    auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF),
                           static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
    };
    std::string b("\x89PNG\r\n\x1A\n", 8);
    b += be32(13) + "IHDR" + std::string(13, '\0') + be32(0);
    // The checksum fields hold zeros rather than computed values, and the cases still expect the
    // density to be read.
    b += be32(9) + "pHYs" + be32(perUnitX) + be32(perUnitY) + static_cast<char>(unit) + be32(0);
    b += be32(0) + "IDAT" + be32(0);
    return b;
}

TEST(PictureFile, KindAndDeclaredResolution) {
    struct Case {
        const char* name;
        std::string bytes;
        PictureKind kind;
        double dpiX, dpiY;
    };
    // 72 is expected wherever no usable density is declared. 100 per centimetre gives 100 x 2.54 =
    // 254; 3780 per metre gives 3780 x 0.0254 = 96.012. Cut at 40 bytes, the PNG ends inside the
    // name pHYs: 8 signature + 25 IHDR + 4 length + 3.
    const Case cases[] = {
        {"JFIF in dots per inch", jpegWithJfif(1, 96, 150), PictureKind::Jpeg, 96, 150},
        {"JFIF in dots per centimetre", jpegWithJfif(2, 100, 100), PictureKind::Jpeg, 254, 254},
        {"JFIF aspect ratio only", jpegWithJfif(0, 1, 1), PictureKind::Jpeg, 72, 72},
        {"JFIF zero density", jpegWithJfif(1, 0, 0), PictureKind::Jpeg, 72, 72},
        {"JPEG without JFIF", std::string("\xFF\xD8\xFF\xDB\x00\x04\x00\x00", 8), PictureKind::Jpeg, 72, 72},
        {"JPEG cut short", jpegWithJfif(1, 96, 96).substr(0, 12), PictureKind::Jpeg, 72, 72},
        {"PNG pixels per metre", pngWithPhys(3780, 5669, 1), PictureKind::Png, 96.012, 143.9926},
        {"PNG aspect ratio only", pngWithPhys(1, 1, 0), PictureKind::Png, 72, 72},
        {"PNG cut short", pngWithPhys(3780, 3780, 1).substr(0, 40), PictureKind::Png, 72, 72},
        {"neither", "GIF89a", PictureKind::Unknown, 72, 72},
        {"empty", "", PictureKind::Unknown, 72, 72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureFacts f = readPictureFacts(c.bytes);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_NEAR(f.dpiX, c.dpiX, 1e-3);
        EXPECT_NEAR(f.dpiY, c.dpiY, 1e-3);
    }
}

TEST(PictureFile, PixelsOfABinaryPpm) {
    const std::string pixels(2 * 3 * 3, '\x7F');
    struct Case {
        const char* name;
        std::string bytes;
        bool taken;
        int width, height;
        std::size_t offset;
    };
    // The offset is that of the first sample: "P6\n", "3 2\n" and "255\n" take 3 + 4 + 4 = 11
    // bytes. Surplus bytes are accepted, a missing one is not.
    const Case cases[] = {
        {"plain header", "P6\n3 2\n255\n" + pixels, true, 3, 2, 11},
        {"comments and other blanks", "P6 # drawn\n3\t2 #x\r\n255 " + pixels, true, 3, 2, 23},
        {"pixels beyond the picture", "P6\n3 2\n255\n" + pixels + "tail", true, 3, 2, 11},
        {"one pixel short", "P6\n3 2\n255\n" + pixels.substr(1), false, 0, 0, 0},
        {"two bytes a sample", "P6\n3 2\n65535\n" + pixels + pixels, false, 0, 0, 0},
        {"fewer shades", "P6\n3 2\n15\n" + pixels, false, 0, 0, 0},
        {"no blank after the header", "P6\n3 2\n255", false, 0, 0, 0},
        {"no height", "P6\n3\n", false, 0, 0, 0},
        {"no pixels at all", "P6\n0 2\n255\n", false, 0, 0, 0},
        {"a size beyond any picture", "P6\n3 1234567\n255\n" + pixels, false, 0, 0, 0},
        {"text PPM", "P3\n1 1\n255\n0 0 0\n", false, 0, 0, 0},
        {"magic run into the width", "P63 2\n255\n" + pixels, false, 0, 0, 0},
        {"PNG", pngWithPhys(1, 1, 0), false, 0, 0, 0},
        {"empty", "", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RgbPixels> p = readPpmPixels(c.bytes);
        // A mismatch ends the test here, before an empty optional could be dereferenced; the zeros
        // in refused rows are not compared.
        ASSERT_EQ(p.has_value(), c.taken);
        if (!p) continue;
        EXPECT_EQ(p->width, c.width);
        EXPECT_EQ(p->height, c.height);
        EXPECT_EQ(p->offset, c.offset);
    }
}

} // namespace
} // namespace korvane
