#pragma once

#include "platform/ui/Widget.h"

#include <string>

namespace eng {
class Texture2D;
}

namespace ui {

// A picture. loadTexture takes a texture-cache key (for instance a picture
// fetched from the media host and cached under its key) or a file name
// resolved by the file utilities. The widget keeps a size it was given and
// takes the picture's size while it has none.
class ImageView : public Widget {
public:
    static ImageView* create(const std::string& fileName = "", TextureResType type = TextureResType::LOCAL);

    ~ImageView() override;
    bool init() override;
    bool init(const std::string& fileName, TextureResType type);

    // Returns false (logged; the old picture stays) when the picture cannot
    // be loaded. Sprite sheets (PLIST) are not supported here.
    bool loadTexture(const std::string& fileName, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const;
    eng::Texture2D* getTexture() const;

    std::string getDescription() const override;

protected:
    std::string describeKind() const override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    std::string m_file;
    eng::Texture2D* m_texture = nullptr;
};

} // namespace ui
