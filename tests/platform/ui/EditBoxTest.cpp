#include "UiTestScene.h"

#include "platform/ui/EditBox.h"
#include "platform/ui/EditBoxDelegate.h"
#include "platform/ui/LayoutReader.h"

#include <string>
#include <vector>

namespace {

// Every delegate call, as "begin", "changed:<text>", "end", "return".
class RecordingEditBoxDelegate : public ui::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(ui::EditBox*) override { calls.push_back("begin"); }
    void editBoxEditingDidEnd(ui::EditBox* box) override { calls.push_back("end:" + box->getText()); }
    void editBoxTextChanged(ui::EditBox*, const std::string& text) override { calls.push_back("changed:" + text); }
    void editBoxReturn(ui::EditBox*) override { calls.push_back("return"); }

    std::vector<std::string> calls;
};

class EditBoxTest : public UiTestScene {
protected:
    // The direct URL tool's box: 540 x 60 at (320, 908), at most 36 characters.
    ui::EditBox* makeBox()
    {
        ui::EditBox* box = ui::EditBox::create(eng::Size(540, 60), "images/balloon.png");
        box->setPosition(320, 908);
        box->setFontSize(40);
        box->setFontColor(eng::Color3B::BLACK);
        box->setFontName("Arial");
        box->setMaxLength(36);
        box->setTag(1001);
        box->setDelegate(&m_delegate);
        scene()->addChild(box);
        return box;
    }

    RecordingEditBoxDelegate m_delegate;
};

TEST_F(EditBoxTest, ATapOpensTheKeyboardAndTheReturnKeyEndsEditing)
{
    ui::EditBox* box = makeBox();
    EXPECT_EQ(box->getFontColor(), eng::Color4B(0, 0, 0, 255));
    EXPECT_FALSE(box->insertText("kanvo")) << "no keyboard yet";
    EXPECT_EQ(box->getText(), "");

    tap(100, 500);
    EXPECT_FALSE(box->isEditing()) << "a tap elsewhere";
    tap(320, 908);
    ASSERT_TRUE(box->isEditing());
    EXPECT_EQ(ui::EditBox::getEditing(), box);
    EXPECT_TRUE(box->insertText("kanvo_debug/"));
    EXPECT_TRUE(box->insertText("appli_get"));
    EXPECT_TRUE(box->deleteBackward());
    box->closeKeyboard();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(ui::EditBox::getEditing(), nullptr);
    EXPECT_EQ(box->getText(), "kanvo_debug/appli_ge");
    EXPECT_EQ(m_delegate.calls,
              (std::vector<std::string>{"begin", "changed:kanvo_debug/", "changed:kanvo_debug/appli_get",
                                        "changed:kanvo_debug/appli_ge", "end:kanvo_debug/appli_ge", "return"}));

    m_delegate.calls.clear();
    box->setText("set/by/code");
    box->closeKeyboard();
    EXPECT_TRUE(m_delegate.calls.empty()) << "text from code and a closed keyboard tell nothing";
    EXPECT_EQ(dynamic_cast<ui::EditBox*>(scene()->getChildByTag(1001))->getText(), "set/by/code");

    box->setEnabled(false);
    tap(320, 908);
    EXPECT_FALSE(box->isEditing()) << "a disabled box takes no tap";
}

TEST_F(EditBoxTest, TypedTextKeepsToTheMaximumLengthAndTheInputMode)
{
    ui::EditBox* box = makeBox();
    box->openKeyboard();
    const std::string path = "kanvo_debug/appli_get/with/a/long/tail/that/does/not/fit";
    box->insertText(path);
    EXPECT_EQ(box->getText(), path.substr(0, 36));
    m_delegate.calls.clear();
    box->insertText("x");
    EXPECT_TRUE(m_delegate.calls.empty()) << "a full box does not change";

    struct Case {
        ui::EditBox::InputMode mode;
        int maxLength;
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {ui::EditBox::InputMode::NUMERIC, 0, "12a3.4", "1234"},
        {ui::EditBox::InputMode::DECIMAL, 0, "3.14.15", "3.1415"},
        {ui::EditBox::InputMode::PHONE_NUMBER, 0, "+81 (3) 12-34#x", "+81 (3) 12-34#"},
        {ui::EditBox::InputMode::SINGLE_LINE, 0, "one\ntwo\r", "onetwo"},
        {ui::EditBox::InputMode::ANY, 0, "one\ntwo", "one\ntwo"},
        // Characters, not bytes; broken UTF-8 is dropped.
        {ui::EditBox::InputMode::ANY, 4, "デバッグURL", "デバッグ"},
        {ui::EditBox::InputMode::ANY, 0, "a\xff\xc3z", "az"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        box->setText("");
        box->setInputMode(c.mode);
        box->setMaxLength(c.maxLength);
        box->insertText(c.typed);
        EXPECT_EQ(box->getText(), c.kept);
    }

    box->setText("デバッグ");
    box->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
    EXPECT_EQ(box->getDisplayText(), "****");
    EXPECT_EQ(box->getText(), "デバッグ");
    box->setMaxLength(2);
    box->setText("abc");
    EXPECT_EQ(box->getText(), "ab");
}

TEST_F(EditBoxTest, OneBoxHasTheKeyboardAndALeavingBoxTellsNothing)
{
    ui::EditBox* first = makeBox();
    RecordingEditBoxDelegate other;
    ui::EditBox* second = ui::EditBox::create(eng::Size(200, 40), "");
    second->setPosition(320, 500);
    second->setDelegate(&other);
    scene()->addChild(second);

    first->openKeyboard();
    tap(320, 500);
    EXPECT_TRUE(second->isEditing());
    EXPECT_FALSE(first->isEditing());
    EXPECT_EQ(m_delegate.calls, (std::vector<std::string>{"begin", "end:"})) << "no return key for the first";
    EXPECT_EQ(other.calls, (std::vector<std::string>{"begin"}));

    other.calls.clear();
    second->removeFromParent();
    EXPECT_EQ(ui::EditBox::getEditing(), nullptr);
    EXPECT_TRUE(other.calls.empty());
}

TEST_F(EditBoxTest, LayoutsDescribeEditBoxes)
{
    ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonText(
        R"({"format": "velkaris-layout", "version": 1, "root": {"kind": "panel", "children": [
            {"kind": "editBox", "name": "path", "size": [540, 60], "normal": "images/balloon.png",
             "placeholder": "パスを入力", "fontName": "Arial", "fontSize": 40, "fontColor": [0, 0, 0],
             "maxLength": 36, "inputMode": "url", "inputFlag": "sensitive", "returnType": "go"}]}})",
        "Url.json");
    ASSERT_NE(root, nullptr);
    auto* box = dynamic_cast<ui::EditBox*>(root->getChildByName("path"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), eng::Size(540, 60));
    EXPECT_EQ(box->getPlaceHolder(), "パスを入力");
    EXPECT_FLOAT_EQ(box->getFontSize(), 40);
    EXPECT_EQ(box->getMaxLength(), 36);
    EXPECT_EQ(box->getInputMode(), ui::EditBox::InputMode::URL);
    EXPECT_EQ(box->getReturnType(), ui::EditBox::KeyboardReturnType::GO);
    EXPECT_EQ(box->getNormalBackgroundFile(), "images/balloon.png");
    EXPECT_TRUE(box->isTouchEnabled());

    eng::Log::getInstance()->clear();
    EXPECT_EQ(ui::LayoutReader::getInstance()->widgetFromJsonText(
                  R"({"format": "velkaris-layout", "version": 1, "root": {"kind": "editBox", "inputMode": "emoji"}})",
                  "Bad.json"),
              nullptr);
    EXPECT_TRUE(eng::Log::getInstance()->contains(
        "\"inputMode\" must be any, email, numeric, phone, url, decimal or singleLine"));
}

} // namespace
