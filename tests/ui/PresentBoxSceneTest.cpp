#include "KanvoScreenTestScene.h"

#include "ui/KanvoFooterLayer.h"
#include "ui/KanvoHeaderLayer.h"
#include "ui/PresentBoxScene.h"

#include "platform/engine/textures/Label.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using velkaris::PresentBoxScene;

class PresentBoxSceneTest : public KanvoScreenTestScene {};

// The placeholder screen: its caption in the middle between the two bars,
// the back button hidden, the quest music, and no request but the header's.
TEST_F(PresentBoxSceneTest, ShowsItsCaptionBetweenTheBars)
{
    eng::Scene* scene = PresentBoxScene::createScene(&m_webView);
    push(scene);
    auto* screen = dynamic_cast<PresentBoxScene*>(scene->getChildren().front());
    ASSERT_NE(screen, nullptr);

    eng::Label* caption = nullptr;
    for (eng::Node* child : screen->getChildren()) {
        caption = caption != nullptr ? caption : dynamic_cast<eng::Label*>(child);
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "プレゼントBOX画面です");
    EXPECT_EQ(caption->getSystemFontName(), "Arial");
    EXPECT_EQ(caption->getSystemFontSize(), 48.0f);
    EXPECT_EQ(caption->getPosition(), eng::Vec2(320.0f, 568.0f));
    EXPECT_EQ(caption->getColor(), eng::Color3B::WHITE);

    ASSERT_NE(screen->getHeader(), nullptr);
    ASSERT_NE(screen->getFooter(), nullptr);
    EXPECT_EQ(screen->getHeader()->getParent(), screen);
    EXPECT_EQ(screen->getFooter()->getParent(), screen);
    EXPECT_FALSE(screen->getHeader()->getLayout()->getChildByName("back")->isVisible());
    const std::vector<std::string>& calls = eng::AudioEngine::getInstance()->getCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "playBackgroundMusic bgm/quest.ogg 1.00 loop"), calls.end());

    velkaris::KanvoHeaderLayer* header = screen->getHeader();
    ASSERT_TRUE(pumpUntil([header] { return header->getResponse() != nullptr; }));
    ASSERT_TRUE(waitForClient());
    std::vector<std::string> paths;
    for (const gameserver::RequestRecord& record : server().getRecords()) {
        paths.push_back(record.getPath());
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"user/json/get_header", "media/ios_velka/box/beast_80.png"}));
}

} // namespace
