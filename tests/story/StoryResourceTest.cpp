/*
 * Decodes the pictures that the story scene and the tutorial narration load by file name, and
 * compares the size where layout depends on it.
 */
#include "support/ScreenStage.h"

#include "platform/engine/textures/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StoryResourceTest : public ::testing::Test {
protected:
    void SetUp() override { screentest::setUpStage(); }
    void TearDown() override { screentest::tearDownStage(); }
};

// Every packaged picture the story scene and the tutorial narration read by
// name decodes; the sizes their layout math leans on are the ones it expects.
TEST_F(StoryResourceTest, ThePicturesTheStoryAndTheNarrationReadDecode)
{
    struct Picture {
        std::string file;
        int width; // 0: any
        int height;
    };
    // The 700-point height of story_bg.png is the base of the scene's frame height, 700 * 0.99 =
    // 693, so a picture of another size would shift the whole layout.
    std::vector<Picture> pictures = {
        {"ccs/StoryUI/story_bg.png", 640, 700},
        {"ccs/StoryUI/btn_skip.png", 0, 0},
        {"images/common_whiteGradation.png", 100, 100},
        {"images/common_whiteDot.png", 1, 1},
        {"images/narration_bg.png", 0, 0},
    };
    // These need to decode, but their sizes are left open.
    for (const char* tail : {"serif_normal_l", "serif_normal_c", "serif_normal_r", "serif_shout_l", "serif_shout_c",
                             "serif_shout_r", "serif_normal", "serif_shout", "serif_narration_normal",
                             "serif_narration_shout"}) {
        pictures.push_back({std::string("ccs/StoryUI/") + tail + ".png", 0, 0});
    }
    for (const char* name : {"tutorial_chara_212", "tutorial_cara_k124", "tutorial_chara_135", "tutorial_serif_left",
                             "tutorial_serif_right"}) {
        pictures.push_back({std::string("images/tutorial/") + name + ".png", 0, 0});
    }
    for (const Picture& picture : pictures) {
        // Names the picture in any failure message, since all of them go through the same
        // expectations.
        SCOPED_TRACE(picture.file);
        eng::Image* image = new eng::Image();
        EXPECT_TRUE(image->initWithImageFile(picture.file));
        // A width of 0 skips the height check too.
        if (picture.width > 0) {
            EXPECT_EQ(image->getWidth(), picture.width);
            EXPECT_EQ(image->getHeight(), picture.height);
        }
        // The image is reference counted, so each round gives up the one it created.
        image->release();
    }
}

} // namespace
