/*
 * Writes small pictures as PNG and JPEG files, reads their bytes back and decodes them, to check
 * what DecodePicture keeps, which sizes it accepts and what it refuses.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/io/DiskFiles.hpp"
#include "platform/PlatformError.hpp"
#include "platform/sdl/PictureFile.hpp"
#include "platform/sdl/Sdl.hpp"
#include "support/TempFolder.hpp"

namespace orvalin::platform {
namespace {

class PictureFileTest : public testing::Test {
protected:
    Bytes Png(const Bitmap& picture) const {
        SavePng(picture, _path);
        return DiskFiles().Read(_path, kAnySize).value();
    }

    Bytes Jpeg(const Bitmap& picture) const {
        IMG_SaveJPG(sdl::View(picture).get(), _path.c_str(), 90);
        return DiskFiles().Read(_path, kAnySize).value();
    }

private:
    TempFolder _folder;
    // Built from the folder's path, so it has to be declared after it. Both encoders overwrite
    // this one file, which is why they return its bytes.
    std::string _path = _folder / "picture";
};

TEST_F(PictureFileTest, APngKeepsEveryByte) {
    // The second pixel is fully transparent yet has a colour, which would be lost if colours were
    // multiplied by alpha on the way.
    const Bitmap picture{1, 2, {1, 2, 3, 4, 250, 251, 252, 0}};
    EXPECT_EQ(DecodePicture(Png(picture), 2).value().Pixels, picture.Pixels);
    // /dev/null is no folder, so the file cannot be created.
    EXPECT_THROW(SavePng(picture, "/dev/null/picture.png"), PlatformError);
}

TEST_F(PictureFileTest, EitherSideMayReachTheLimitButNotPassIt) {
    for (const Bitmap& picture : {sdl::BlankBitmap(300, 7), sdl::BlankBitmap(7, 300)}) {
        for (const Bytes& file : {Png(picture), Jpeg(picture)}) {
            const Bitmap decoded = DecodePicture(file, 300).value();
            EXPECT_EQ(decoded.Width, picture.Width);
            EXPECT_EQ(decoded.Height, picture.Height);
            EXPECT_FALSE(DecodePicture(file, 299));
        }
    }
}

TEST_F(PictureFileTest, CutFilesAndOtherFormatsAreRefused) {
    const Bitmap picture = sdl::BlankBitmap(8, 8);
    for (const Bytes& file : {Png(picture), Jpeg(picture)}) {
        // In a PNG, 5 bytes end within the signature, 20 between the width and the height, and 30
        // within the header's checksum.
        for (const int length : {0, 1, 5, 20, 30}) {
            EXPECT_FALSE(DecodePicture(Bytes(file.begin(), file.begin() + length), 8)) << length;
        }
    }
    EXPECT_FALSE(DecodePicture(AsBytes("P3 1 1 255 0 0 0 "), 8));
}

}  // namespace
}  // namespace orvalin::platform
