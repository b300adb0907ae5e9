#include "KanvoScreenTestScene.h"

#include "ui/KanvoFooterLayer.h"
#include "ui/KanvoMenuLayer.h"
#include "ui/PresentBoxScene.h"

#include "platform/engine/input/InputDriver.h"

#include <string>
#include <vector>

namespace {

using velkaris::KanvoFooterLayer;
using velkaris::KanvoMenuLayer;
using velkaris::PresentBoxScene;

const std::vector<std::string> kClick = {"se/click.ogg 1.00"};

// The footer on a real native screen (the present box) pushed over the web
// view stand-in, so a choice travels footer -> screen -> web view scene.
class KanvoFooterLayerTest : public KanvoScreenTestScene {
protected:
    KanvoFooterLayer* openScreen()
    {
        eng::Scene* scene = PresentBoxScene::createScene(&m_webView);
        push(scene);
        if (HasFatalFailure()) {
            return nullptr;
        }
        m_screenScene = scene;
        m_screen = dynamic_cast<PresentBoxScene*>(scene->getChildren().front());
        takePlays();
        return m_screen == nullptr ? nullptr : m_screen->getFooter();
    }

    // The screen is still the running one after the frame in which a pop
    // would take effect.
    bool screenStays()
    {
        frame();
        return eng::Director::getInstance()->getRunningScene() == m_screenScene;
    }

    eng::Scene* m_screenScene = nullptr;
    PresentBoxScene* m_screen = nullptr;
};

// "quest" opens the native quest map (5), not the quest page (6). The pop is
// asked for before the web view scene hears the type, and happens in the
// next frame.
TEST_F(KanvoFooterLayerTest, LeavingButtonsPopTheScreenAndHandTheirLoadTypeOn)
{
    const struct {
        const char* button;
        const char* handedBack;
    } rows[] = {{"mypage", "2 "}, {"quest", "5 "}, {"gacha", "3 "}, {"card", "4 "}};
    for (const auto& row : rows) {
        KanvoFooterLayer* footer = openScreen();
        ASSERT_NE(footer, nullptr);
        m_webView.calls.clear();
        tapWidget(footer->getLayout(), row.button);
        EXPECT_EQ(m_webView.calls, std::vector<std::string>{row.handedBack}) << row.button;
        EXPECT_EQ(takePlays(), kClick) << row.button;
        frame();
        EXPECT_TRUE(isBackOnWebView()) << row.button;
    }
}

// Every menu entry reaches the web view scene through the footer and the
// screen; three buttons report another page name than their own, and the
// present entry is the menu page, not the native present box (9).
TEST_F(KanvoFooterLayerTest, MenuChoicesReachTheWebViewSceneAsLoadTypeAndPage)
{
    const struct {
        const char* button;
        const char* handedBack; // "" when the screen stays
    } rows[] = {
        {"close", ""},
        {"title", "1 "},
        {"mydata", "7 name=info"},
        {"item", "7 name=item"},
        {"present", "7 name=present"},
        {"treasure", "7 name=treasure"},
        {"battle", "7 name=battle"},
        {"friend", "7 name=friend"},
        {"albam", "7 name=library"},
        {"achievement", "7 name=achievement"},
        {"trade", "7 name=trade"},
        {"help", "7 name=help"},
        {"setting", "8 "},
        {"bbs", "7 name=bbs"},
        {"info", "7 name=news"},
    };
    for (const auto& row : rows) {
        KanvoFooterLayer* footer = openScreen();
        ASSERT_NE(footer, nullptr);
        tapWidget(footer->getLayout(), "menu");
        KanvoMenuLayer* menu = footer->getMenuLayer();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->isVisible());
        m_webView.calls.clear();
        takePlays();

        tapWidget(menu->getLayout(), row.button);
        const std::string expected = row.handedBack;
        EXPECT_EQ(m_webView.calls, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected})
            << row.button;
        EXPECT_FALSE(menu->isVisible()) << row.button;
        EXPECT_EQ(takePlays(), kClick) << row.button;
        EXPECT_EQ(screenStays(), expected.empty()) << row.button;
        if (expected.empty()) {
            eng::Director::getInstance()->popScene();
            frame();
        }
    }
}

// The footer makes its menu once; closing hides it, the next menu tap shows
// the same layer again.
TEST_F(KanvoFooterLayerTest, MenuIsMadeOnceAndShownAgainAfterAClose)
{
    KanvoFooterLayer* footer = openScreen();
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->getMenuLayer(), nullptr);
    tapWidget(footer->getLayout(), "menu");
    KanvoMenuLayer* menu = footer->getMenuLayer();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), footer);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(m_webView.calls.empty());

    tapWidget(menu->getLayout(), "close");
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(screenStays());

    tapWidget(footer->getLayout(), "menu");
    EXPECT_EQ(footer->getMenuLayer(), menu);
    EXPECT_TRUE(menu->isVisible());
    size_t menus = 0;
    for (eng::Node* child : footer->getChildren()) {
        menus += dynamic_cast<KanvoMenuLayer*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(menus, 1u);
    tapWidget(menu->getLayout(), "bbs");
    EXPECT_EQ(m_webView.calls, std::vector<std::string>{"7 name=bbs"});
    frame();
    EXPECT_TRUE(isBackOnWebView());
}

// A disabled footer takes its buttons' touches and does nothing with them,
// click sound included; buttons whose touch is off take none at all, so the
// screen's surface gets them. The two switches are independent.
TEST_F(KanvoFooterLayerTest, DisabledFooterAndButtonsWithoutTouchDoNothing)
{
    KanvoFooterLayer* footer = openScreen();
    ASSERT_NE(footer, nullptr);
    const char* const buttons[] = {"mypage", "quest", "gacha", "card", "menu"};

    footer->executeDisabled();
    for (const char* button : buttons) {
        tapWidget(footer->getLayout(), button);
    }
    EXPECT_TRUE(takePlays().empty());
    EXPECT_EQ(footer->getMenuLayer(), nullptr);
    EXPECT_TRUE(m_webView.calls.empty());
    EXPECT_TRUE(screenStays());

    footer->executeEnabled();
    footer->setFooterTouchEvent(false);
    for (const char* button : buttons) {
        tapWidget(footer->getLayout(), button);
        EXPECT_FALSE(dynamic_cast<ui::Widget*>(footer->getLayout()->getChildByName(button))->isTouchEnabled());
    }
    EXPECT_TRUE(takePlays().empty());
    EXPECT_EQ(footer->getMenuLayer(), nullptr);
    EXPECT_TRUE(m_webView.calls.empty());
    EXPECT_TRUE(screenStays());

    footer->setFooterTouchEvent(true);
    tapWidget(footer->getLayout(), "gacha");
    EXPECT_EQ(m_webView.calls, std::vector<std::string>{"3 "});
    EXPECT_EQ(takePlays(), kClick);
}

// A press that is dragged off its button or cancelled only clicks.
TEST_F(KanvoFooterLayerTest, PressNotReleasedOnTheButtonOnlyClicks)
{
    KanvoFooterLayer* footer = openScreen();
    ASSERT_NE(footer, nullptr);
    const eng::Vec2 onButton = centreOf(widgetIn(footer->getLayout(), "mypage"));
    eng::InputDriver* input = eng::InputDriver::getInstance();

    input->touchBegan(1, onButton.x, onButton.y);
    input->touchMoved(1, onButton.x, onButton.y + 300.0f);
    input->touchEnded(1, onButton.x, onButton.y + 300.0f);
    input->touchBegan(2, onButton.x, onButton.y);
    input->touchCancelled(2, onButton.x, onButton.y);

    EXPECT_EQ(takePlays(), std::vector<std::string>(2, kClick.front()));
    EXPECT_TRUE(m_webView.calls.empty());
    EXPECT_TRUE(screenStays());
}

// On a wider screen the bar keeps its width and grows in height with the
// screen's width.
TEST_F(KanvoFooterLayerTest, HeightFollowsTheScreenWidth)
{
    eng::Director::getInstance()->setDesignResolutionSize(750.0f, 1334.0f, eng::ResolutionPolicy::EXACT_FIT);
    KanvoFooterLayer* footer = KanvoFooterLayer::create();
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->getLayout()->getContentSize(), eng::Size(640.0f, 110.0f * 750.0f / 640.0f));
    EXPECT_EQ(footer->getLayout()->getPosition(), eng::Vec2(0.0f, 0.0f));
}

} // namespace
