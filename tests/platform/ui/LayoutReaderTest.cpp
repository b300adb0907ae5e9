#include "UiTestScene.h"

#include "platform/engine/textures/Image.h"
#include "platform/engine/nodes/SceneDump.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Helper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutAnimationManager.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

#include <limits>
#include <string>

namespace {

class LayoutReaderTest : public UiTestScene {
protected:
    static ui::Widget* read(const std::string& rootJson, const std::string& extra = "")
    {
        return ui::LayoutReader::getInstance()->widgetFromJsonText(
            R"({"format": "velkaris-layout", "version": 1, "root": )" + rootJson + extra + "}", "Test.json");
    }
};

TEST_F(LayoutReaderTest, BadDocumentsGiveNullAndALogLine)
{
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const std::string head = R"({"format": "velkaris-layout", "version": 1, "root": )";
    const std::string panel = R"({"kind": "panel", "name": "p", "children": [{"kind": "button", "name": "b"}]})";
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    const Case cases[] = {
        {"not JSON", "{\"format\": ", "not JSON"},
        {"a syntax error", "{\"format\": \"velkaris-layout\",\n \"version\": 1 \"root\"}",
         "not JSON (syntax error at line 2, column 15)"},
        {"a number beyond a double", head + R"({"kind": "panel", "opacity": 1e999}})",
         "not JSON (a number beyond the range of a double at line 1, column 87)"},
        {"20,000 nested arrays", head + R"({"kind": "panel", "size": )" + deep + "}}",
         "not JSON (arrays or objects nested deeper than 100"},
        {"not an object", "[1, 2]", "document: must be an object"},
        {"wrong format", R"({"format": "editor-export", "version": 1, "root": {"kind": "panel"}})", "\"format\""},
        {"wrong version", R"({"format": "velkaris-layout", "version": 2, "root": {"kind": "panel"}})", "\"version\""},
        {"no root", R"({"format": "velkaris-layout", "version": 1})", "no \"root\""},
        {"unknown kind", head + R"({"kind": "webview"}})", "unknown kind \"webview\""},
        {"misspelt key", head + R"({"kind": "panel", "visble": false}})", "unknown key \"visble\""},
        {"key of another kind", head + R"({"kind": "text", "title": "x"}})", "unknown key \"title\""},
        {"wrong type", head + R"({"kind": "panel", "size": "big"}})", "\"size\" must be a list of 2 numbers"},
        {"opacity out of range", head + R"({"kind": "panel", "opacity": 300}})", "\"opacity\" out of range"},
        {"bad child", head + R"({"kind": "panel", "children": [{"kind": "text", "fontSize": "x"}]}})",
         "root//: \"fontSize\" must be a number"},
        {"animation of a missing widget",
         head + panel + R"(, "animations": [{"name": "a", "tracks": [{"target": "b/c", "property": "opacity",
            "keys": [{"time": 0, "value": 1}]}]}]})",
         "no widget \"b/c\""},
        {"keys out of order",
         head + panel + R"(, "animations": [{"name": "a", "tracks": [{"target": "b", "property": "opacity",
            "keys": [{"time": 0.5, "value": 1}, {"time": 0.1, "value": 2}]}]}]})",
         "in order"},
        {"duration before the last key",
         head + panel + R"(, "animations": [{"name": "a", "duration": 0.1, "tracks": [{"target": "", "property":
            "scale", "keys": [{"time": 0.5, "value": [1, 1]}]}]}]})",
         "\"duration\""},
        // Each becomes a float, where these would be infinite.
        {"a position beyond a float", head + R"({"kind": "panel", "position": [1e39, 0]}})",
         "\"position\" must be a list of 2 numbers"},
        {"a scale beyond a float", head + R"({"kind": "panel", "scale": -1e39}})", "\"scale\" must be a number"},
        {"a key time beyond a float",
         head + panel + R"(, "animations": [{"name": "a", "tracks": [{"target": "b", "property": "rotation",
            "keys": [{"time": 3.5e38, "value": 1}]}]}]})",
         "\"time\" must be a number"},
        {"a key value beyond a float",
         head + panel + R"(, "animations": [{"name": "a", "tracks": [{"target": "b", "property": "rotation",
            "keys": [{"time": 0, "value": -2.4e55}]}]}]})",
         "a rotation key takes a number"},
        // Between two such keys the value would not be a number.
        {"an opacity key out of range",
         head + panel + R"(, "animations": [{"name": "a", "tracks": [{"target": "b", "property": "opacity",
            "keys": [{"time": 0, "value": -3e38}, {"time": 1, "value": 3e38}]}]}]})",
         "a opacity key takes 0 to 255"},
        {"a colour key out of range",
         head + panel + R"(, "animations": [{"name": "a", "tracks": [{"target": "b", "property": "color",
            "keys": [{"time": 0, "value": [0, 256, 0]}]}]}]})",
         "a color key takes 0 to 255"},
        {"animation name twice",
         head + panel + R"(, "animations": [{"name": "a", "tracks": []}, {"name": "a", "tracks": []}]})",
         "used twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Log::getInstance()->clear();
        EXPECT_EQ(ui::LayoutReader::getInstance()->widgetFromJsonText(c.text, "Bad.json"), nullptr);
        ASSERT_EQ(eng::Log::getInstance()->getLines().size(), 1u);
        const std::string line = eng::Log::getInstance()->getLines()[0];
        EXPECT_EQ(line.rfind("LayoutReader: cannot read Bad.json: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    }
    EXPECT_EQ(ui::LayoutAnimationManager::getInstance()->getActionByName("Bad.json", "a"), nullptr);

    eng::Log::getInstance()->clear();
    EXPECT_EQ(ui::LayoutReader::getInstance()->widgetFromJsonFile("ccs/Nothing/Nothing.json"), nullptr);
    EXPECT_TRUE(eng::Log::getInstance()->contains("LayoutReader: cannot read ccs/Nothing/Nothing.json: file not found"));
}

TEST_F(LayoutReaderTest, FieldsReachTheWidgets)
{
    ui::Widget* root = read(R"({"kind": "panel", "name": "root", "size": [640, 200], "children": [
        {"kind": "text", "name": "t", "tag": 7, "position": [10, 20], "anchor": [0, 1], "text": "こんにちは",
         "fontSize": 30, "textColor": [1, 2, 3], "outline": {"color": [0, 0, 0, 255], "size": 4},
         "shadow": {"offset": [1, -1]}, "hAlign": "center", "visible": false, "opacity": 100, "zOrder": 3},
        {"kind": "button", "name": "b", "title": "はい", "normal": "ccs/DialogUi_1/button.png"},
        {"kind": "loadingBar", "name": "bar", "size": [100, 10], "percent": 40, "direction": "right"},
        {"kind": "listView", "name": "list", "size": [200, 300], "itemsMargin": 5, "children": [
            {"kind": "panel", "name": "i0", "size": [200, 50]}, {"kind": "panel", "name": "i1", "size": [200, 50]}]}
    ]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getAnchorPoint(), eng::Vec2(0, 0)) << "panels default to the bottom-left";
    auto* text = dynamic_cast<ui::Text*>(root->getChildByName("t"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "こんにちは");
    EXPECT_EQ(text->getTag(), 7);
    EXPECT_EQ(text->getPosition(), eng::Vec2(10, 20));
    EXPECT_EQ(text->getAnchorPoint(), eng::Vec2(0, 1));
    EXPECT_FLOAT_EQ(text->getFontSize(), 30);
    EXPECT_EQ(text->getTextColor(), eng::Color4B(1, 2, 3, 255));
    EXPECT_EQ(text->getOutlineSize(), 4);
    EXPECT_TRUE(text->isShadowEnabled());
    EXPECT_EQ(text->getShadowOffset(), eng::Size(1, -1));
    EXPECT_EQ(text->getTextHorizontalAlignment(), eng::TextHAlignment::CENTER);
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(text->getOpacity(), 100);
    EXPECT_EQ(text->getLocalZOrder(), 3);
    EXPECT_FALSE(text->isTouchEnabled());

    auto* button = dynamic_cast<ui::Button*>(root->getChildByName("b"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleText(), "はい");
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(button->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    ASSERT_NE(button->getCurrentTexture(), nullptr);
    EXPECT_EQ(button->getContentSize(), button->getCurrentTexture()->getContentSize()) << "no size: the picture's";

    auto* bar = dynamic_cast<ui::LoadingBar*>(ui::Helper::seekWidgetByPath(root, "bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), ui::LoadingBar::Direction::RIGHT);
    bar->setPercent(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(bar->getPercent(), 100) << "a percent of a zero maximum stays on the bar";

    auto* list = dynamic_cast<ui::ListView*>(ui::Helper::seekWidgetByName(root, "list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(1)->getName(), "i1");
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 5);
    EXPECT_EQ(ui::Helper::seekWidgetByPath(root, "list/i1"), list->getItem(1)) << "paths pass through the list";
    EXPECT_EQ(ui::Helper::seekWidgetByPath(root, "list/i9"), nullptr);
    EXPECT_EQ(ui::Helper::seekWidgetByPath(root, ""), root);
    EXPECT_EQ(ui::Helper::seekWidgetByTag(root, 7), text);
}

TEST_F(LayoutReaderTest, MissingPictureIsLoggedButTheLayoutReads)
{
    ui::Widget* root = read(R"({"kind": "image", "name": "pic", "size": [10, 10], "image": "images/none.png"})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(dynamic_cast<ui::ImageView*>(root)->getTexture(), nullptr);
    EXPECT_TRUE(eng::Log::getInstance()->contains("ImageView: cannot load texture images/none.png"));
}

TEST_F(LayoutReaderTest, ImageViewLoadsATextureCacheKey)
{
    const std::string key = "http://127.0.0.1/media/leader_img/card_1.png";
    eng::Image* image = new eng::Image();
    ASSERT_TRUE(image->initWithImageFile("images/caution_2.png"));
    ASSERT_NE(eng::TextureCache::getInstance()->addImage(image, key), nullptr);
    image->release();

    ui::ImageView* view = ui::ImageView::create();
    view->setContentSize(eng::Size(90, 90));
    EXPECT_TRUE(view->loadTexture(key));
    EXPECT_EQ(view->getTexture(), eng::TextureCache::getInstance()->getTextureForKey(key));
    EXPECT_EQ(view->getContentSize(), eng::Size(90, 90)) << "a given size stays";
    EXPECT_FALSE(view->loadTexture("http://127.0.0.1/media/none.png"));
    EXPECT_EQ(view->getTextureFile(), key) << "a failed load keeps the picture";
    eng::TextureCache::getInstance()->removeTextureForKey(key);
    EXPECT_NE(view->getTexture(), nullptr) << "the view holds its own reference";
}

TEST_F(LayoutReaderTest, DumpShowsKindNameAndText)
{
    ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonFile("ccs/DialogUi_2/DialogUi_2.json");
    ASSERT_NE(root, nullptr);
    dynamic_cast<ui::Text*>(root->getChildByName("label"))->setString("ただいまメンテナンス中です");
    const std::string dump = eng::SceneDump::dump(root);
    EXPECT_NE(dump.find("Layout name=\"DialogUi_2\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("Text name=\"label\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("text=\"ただいまメンテナンス中です\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("Button name=\"button1\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("title=\"OK\" touch"), std::string::npos) << dump;
}

TEST_F(LayoutReaderTest, ButtonBrightnessAndListTemplates)
{
    ui::Widget* root = read(R"({"kind": "panel", "children": [
        {"kind": "button", "name": "dim", "normal": "images/balloon.png", "disabled": "images/caution_1.png",
         "bright": false},
        {"kind": "button", "name": "off", "normal": "images/balloon.png", "disabled": "images/caution_1.png",
         "enabled": false},
        {"kind": "listView", "name": "list", "size": [300, 200],
         "itemModel": {"kind": "panel", "name": "row", "size": [300, 50],
                       "children": [{"kind": "text", "name": "num"}]}}
    ]})");
    ASSERT_NE(root, nullptr);
    auto* dim = dynamic_cast<ui::Button*>(root->getChildByName("dim"));
    auto* off = dynamic_cast<ui::Button*>(root->getChildByName("off"));
    ASSERT_TRUE(dim && off);
    EXPECT_TRUE(dim->isEnabled());
    EXPECT_FALSE(dim->isBright());
    EXPECT_EQ(dim->getCurrentTexture()->getContentSize(), eng::Size(64, 96)) << "the disabled picture";
    EXPECT_FALSE(off->isBright()) << "a disabled button is dimmed too";
    off->setEnabled(true);
    EXPECT_EQ(off->getCurrentTexture()->getContentSize(), eng::Size(48, 32));

    auto* list = dynamic_cast<ui::ListView*>(root->getChildByName("list"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getItems().empty()) << "the template is not an item";
    list->pushBackDefaultItem();
    list->pushBackDefaultItem();
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_NE(ui::Helper::seekWidgetByPath(root, "list/row/num"), nullptr);
    EXPECT_NE(list->getItem(0), list->getItem(1));

    eng::Log::getInstance()->clear();
    EXPECT_EQ(read(R"({"kind": "scrollView", "direction": "diagonal"})"), nullptr);
    EXPECT_TRUE(eng::Log::getInstance()->contains("\"direction\" must be vertical, horizontal or both"));
}

} // namespace
