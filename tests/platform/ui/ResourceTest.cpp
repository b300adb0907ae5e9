/*
 * Checks the packaged resources against what the screens ask for by name, so that a missing or
 * misnamed asset fails here. The table built by needs() drives one test: it reads each listed
 * layout, resolves widget paths from the root, tests their types with isKind() and then looks up
 * the animations by file key and name. A second test finds the layout files by walking the ccs
 * folder, so it also covers files the table does not list. The last two work from their own lists
 * of pictures and sounds. SCOPED_TRACE puts the current file, path or name into each failure
 * message.
 */
#include "UiTestScene.h"

#include "platform/engine/textures/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/Helper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutAnimationManager.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The widget types the table can demand. A new value needs a case in isKind() as well, otherwise
// every widget checked against it counts as a mismatch.
enum class Kind { PANEL, BUTTON, TEXT, IMAGE, LOADING_BAR, SLIDER };

// Uses dynamic_cast, so a widget of a class derived from the wanted one passes too. A null widget
// matches no kind, because casting a null pointer gives null.
bool isKind(ui::Widget* widget, Kind kind)
{
    switch (kind) {
    case Kind::PANEL:
        return dynamic_cast<ui::Layout*>(widget) != nullptr;
    case Kind::BUTTON:
        return dynamic_cast<ui::Button*>(widget) != nullptr;
    case Kind::TEXT:
        return dynamic_cast<ui::Text*>(widget) != nullptr;
    case Kind::IMAGE:
        return dynamic_cast<ui::ImageView*>(widget) != nullptr;
    case Kind::LOADING_BAR:
        return dynamic_cast<ui::LoadingBar*>(widget) != nullptr;
    case Kind::SLIDER:
        return dynamic_cast<ui::Slider*>(widget) != nullptr;
    }
    // Reached only by a value without a case of its own; the answer is then "no match", which
    // makes the calling test fail rather than pass unnoticed.
    return false;
}

// One widget lookup: where the widget sits and what type it must have there. A path such as
// "exp/bar" proves that "exp" exists but not what type it is, so a parent whose type matters gets
// an entry of its own.
struct Looked {
    std::string path; // names from the root, each a direct child of the one before
    Kind kind;
};

// What one layout file must provide. The file is named relative to the resource root, and the text
// pointers refer to string literals, which live for the whole run, so copying an entry is
// harmless. Empty lists are allowed: the layout is then only loaded and its width checked.
struct LayoutNeeds {
    const char* file;
    std::vector<Looked> widgets;
    std::vector<const char*> animations;
};

// Shortens runs of button entries. The parent is put in front of each name as it is, so it must
// bring its own slash: "base/" and "close" give "base/close", while an empty parent gives names
// directly under the root.
std::vector<Looked> buttons(const char* parent, std::initializer_list<const char*> names)
{
    // The order of the names is kept, so failures come up in the order in which they are written.
    std::vector<Looked> result;
    for (const char* name : names) {
        result.push_back({std::string(parent) + name, Kind::BUTTON});
    }
    return result;
}

// Every layout the screens read, with the widgets they look up by name and
// the animations they play.
std::vector<LayoutNeeds> needs()
{
    // "base" is listed by itself as well as in front of the buttons, since the button paths alone
    // would not show that it is a panel.
    std::vector<Looked> menu = {{"base", Kind::PANEL}};
    for (const Looked& b : buttons("base/", {"close", "title", "mydata", "item", "present", "treasure", "battle",
                                             "friend", "albam", "achievement", "trade", "help", "setting", "bbs",
                                             "info"})) {
        menu.push_back(b);
    }
    // The quest map's spots and roads are named by the stand-in's mission master.
    std::vector<Looked> questMap = {{"image", Kind::IMAGE}, {"menu", Kind::PANEL}};
    // These three sit under "menu", beside the map picture, whereas the spots and roads added next
    // are children of "image".
    for (const Looked& b : buttons("menu/", {"main", "chronicle", "special"})) {
        questMap.push_back(b);
    }
    // Each spot contributes three paths: n = 2 gives "image/mission002/button",
    // "image/mission002/mission" and "image/mission002/name". The two zeros are fixed text, so the
    // pattern yields three digits only while n stays below 10.
    for (int n = 1; n <= 5; ++n) {
        const std::string spot = "image/mission00" + std::to_string(n);
        questMap.push_back({spot + "/button", Kind::BUTTON});
        questMap.push_back({spot + "/mission", Kind::TEXT});
        questMap.push_back({spot + "/name", Kind::TEXT});
        // Roads are numbered by the spot they lead to and start at 2: the five spots give four
        // roads, "image/roadTo002" to "image/roadTo005", and no road is expected for the first
        // spot.
        if (n > 1) {
            questMap.push_back({"image/roadTo00" + std::to_string(n), Kind::IMAGE});
        }
    }
    // Starts the list with the fixed widgets; the loop over the skill slots below completes it
    // together with cardStatus.
    std::vector<Looked> friendSkills = {{"card", Kind::PANEL},
                                        {"user_name", Kind::TEXT},
                                        {"user_level/num", Kind::TEXT},
                                        {"icon_friend", Kind::IMAGE}};
    // Names must match the layout data letter for letter. The value is at "defence/num" in this
    // layout but at "defense/num" in ccs/FriendWindowUi_StatusUi, so making the two spellings
    // alike in the table would look for a different widget.
    std::vector<Looked> cardStatus = {{"card", Kind::PANEL},         {"name", Kind::TEXT},
                                      {"level/num", Kind::TEXT},     {"attack/num", Kind::TEXT},
                                      {"defence/num", Kind::TEXT},   {"icon_long", Kind::IMAGE},
                                      {"btn_close", Kind::BUTTON}};
    // Both layouts name their skill rows alike, so one loop fills both lists with "skill1/txt" to
    // "skill4/txt".
    for (int n = 1; n <= 4; ++n) {
        const std::string slot = "skill" + std::to_string(n);
        friendSkills.push_back({slot + "/txt", Kind::TEXT});
        cardStatus.push_back({slot + "/txt", Kind::TEXT});
    }
    // The party page has two numbered families of panels, which the loops below spell out; with
    // the three entries here that makes 3 + 6 + 35 = 44 lookups.
    std::vector<Looked> partyPage = {{"party/num1", Kind::IMAGE}, {"level", Kind::TEXT}, {"name", Kind::TEXT}};
    for (int n = 1; n <= 6; ++n) {
        partyPage.push_back({"card" + std::to_string(n) + "/card_frame", Kind::PANEL});
    }
    // The formation cells are named by the bare number without padding, from "formation/1" to
    // "formation/35".
    for (int position = 1; position <= 35; ++position) {
        partyPage.push_back({"formation/" + std::to_string(position), Kind::PANEL});
    }
    // Each entry reads file, widgets, animations. A file may stand in two entries, as
    // ccs/ResultUi_2/ResultUi_2.json does: the test then loads it once for each and checks only
    // that entry's names, so neither entry replaces the other. Different layouts may share
    // animation names, as the dialogs do with "dialog1Open", because the lookup also takes the
    // file's key.
    return {
        {"ccs/LoadingUi_1/LoadingUi_1.json",
         {{"progress_bar", Kind::LOADING_BAR}, {"left_text", Kind::TEXT}, {"right_text", Kind::TEXT}},
         {}},
        {"ccs/TitleUi_1/TitleUi_1.json", {}, {}},
        {"ccs/TitleLoopEffect/TitleLoopEffect.json", {{"next", Kind::BUTTON}}, {"TitleLoop"}},
        {"ccs/DialogUi_1/DialogUi_1.json",
         {{"label", Kind::TEXT}, {"button1", Kind::BUTTON}, {"button2", Kind::BUTTON}},
         {"dialog1Open", "dialog1Close"}},
        {"ccs/DialogUi_3/DialogUi_3.json",
         {{"label", Kind::TEXT}, {"button1", Kind::BUTTON}, {"button2", Kind::BUTTON}},
         {"dialog1Open", "dialog1Close"}},
        {"ccs/DialogUi_2/DialogUi_2.json", {{"label", Kind::TEXT}, {"button1", Kind::BUTTON}},
         {"dialog2Open", "dialog2Close"}},
        {"ccs/DialogUi_4/DialogUi_4.json", {{"label", Kind::TEXT}, {"button1", Kind::BUTTON}},
         {"dialog2Open", "dialog2Close"}},
        {"ccs/SettingsUi_1/SettingsUi_1.json",
         {{"slider_1", Kind::SLIDER},
          {"slider_2", Kind::SLIDER},
          {"slider_3", Kind::SLIDER},
          {"cutinChange", Kind::BUTTON},
          {"current_cutin", Kind::TEXT},
          {"close", Kind::BUTTON}},
         {"dialog2Open", "dialog2Close"}},
        {"ccs/FooterUi_1/FooterUi_1.json", buttons("", {"mypage", "quest", "gacha", "card", "menu"}), {}},
        {"ccs/HeaderUi_1/HeaderUi_1.json",
         {{"back", Kind::BUTTON},
          {"switch", Kind::BUTTON},
          {"reload", Kind::BUTTON},
          {"leadercard", Kind::IMAGE},
          {"nickname", Kind::TEXT},
          {"exp", Kind::PANEL},
          {"exp/level", Kind::TEXT},
          {"exp/bar", Kind::LOADING_BAR},
          {"quest_pt", Kind::PANEL},
          {"quest_pt/bar", Kind::LOADING_BAR},
          {"quest_pt/quest_pt", Kind::TEXT}},
         {}},
        {"ccs/MenuUi_1/MenuUi_1.json", menu, {"menuClose"}},
        {"ccs/Map1Ui_1/Map1Ui_1.json", questMap, {}},
        {"ccs/QuestWindowUi_1/QuestWindowUi_1.json",
         {{"quest/num", Kind::TEXT},
          {"name", Kind::TEXT},
          {"ap/num", Kind::TEXT},
          {"clear", Kind::IMAGE},
          {"icon_bg", Kind::IMAGE}},
         {}},
        {"ccs/FriendWindowUi_StatusUi/FriendWindowUi_StatusUi.json",
         {{"card", Kind::PANEL},
          {"user_name", Kind::TEXT},
          {"name", Kind::TEXT},
          {"user_level/num", Kind::TEXT},
          {"level/num", Kind::TEXT},
          {"attack/num", Kind::TEXT},
          {"defense/num", Kind::TEXT},
          {"icon_long", Kind::IMAGE},
          {"icon_friend", Kind::IMAGE}},
         {}},
        {"ccs/FriendWindowUi_SkillUi/FriendWindowUi_SkillUi.json", friendSkills, {}},
        {"ccs/PartyWindowUi_Base/PartyWindowUi_Base.json",
         {{"btn_battle_start", Kind::BUTTON}, {"illust", Kind::IMAGE}, {"quest/num", Kind::TEXT}, {"quest/txt", Kind::TEXT}},
         {}},
        {"ccs/PartyWindowUi_Unit/PartyWindowUi_Unit.json", partyPage, {}},
        {"ccs/CardStatus_pop/CardStatus_pop.json", cardStatus, {}},
        {"ccs/CardStatus_pop_sub/CardStatus_pop_sub.json", {{"name", Kind::TEXT}, {"txt", Kind::TEXT}}, {}},
        {"ccs/ResultUi_1/ResultUi_1.json", {{"bg", Kind::IMAGE}}, {}},
        {"ccs/Result_bg/Result_bg.json", {}, {}},
        {"ccs/Result_quest_result/Result_quest_result.json",
         {{"exp", Kind::PANEL},
          {"exp/bar", Kind::LOADING_BAR},
          {"exp/exp_plus", Kind::TEXT},
          {"ugold", Kind::TEXT},
          {"lovept_plus", Kind::TEXT},
          {"user_level", Kind::TEXT}},
         {}},
        {"ccs/Result_chara/Result_chara.json",
         {{"card", Kind::IMAGE},
          {"name", Kind::TEXT},
          {"attack", Kind::TEXT},
          {"defence", Kind::TEXT},
          {"lovept", Kind::TEXT},
          {"max_lovept", Kind::TEXT}},
         {}},
        {"ccs/ResultUi_2/ResultUi_2.json", {{"bg", Kind::IMAGE}}, {}},
        {"ccs/Result_item_area/Result_item_area.json", {}, {}},
        {"ccs/Result_item/Result_item.json", {{"item", Kind::IMAGE}}, {}},
        {"ccs/BattleMenuDialogUi_1/BattleMenuDialogUi_1.json",
         {{"number", Kind::TEXT}, {"name", Kind::TEXT}, {"wave", Kind::TEXT}, {"button1", Kind::BUTTON},
          {"close", Kind::BUTTON}},
         {"battleMenuDialogOpen", "battleMenuDialogClose"}},
        {"ccs/PhaseEndUi_1/PhaseEndUi_1.json", {{"phase_end_button", Kind::BUTTON}}, {}},
        {"ccs/LoserDialogUi_1/LoserDialogUi_1.json",
         {{"item_num", Kind::TEXT}, {"button1", Kind::BUTTON}, {"button2", Kind::BUTTON}},
         {"loserDialogOpen", "loserDialogClose"}},
        {"ccs/BattleStatus_pop/BattleStatus_pop.json",
         {{"name", Kind::TEXT},
          {"card", Kind::PANEL},
          {"icon_long", Kind::IMAGE},
          {"icon_short", Kind::IMAGE},
          {"icon_fly", Kind::IMAGE},
          {"level/num", Kind::TEXT},
          {"attack/num", Kind::TEXT},
          {"defence/num", Kind::TEXT},
          {"hp/hp_bar", Kind::LOADING_BAR},
          {"hp/num", Kind::TEXT},
          {"skill1/txt", Kind::TEXT},
          {"skill2/txt", Kind::TEXT},
          {"skill3/txt", Kind::TEXT},
          {"skill4/txt", Kind::TEXT},
          {"up", Kind::PANEL},
          {"down", Kind::PANEL},
          {"btn_close", Kind::BUTTON}},
         {}},
        {"ccs/BattleStatus_pop_sub/BattleStatus_pop_sub.json", {{"name", Kind::TEXT}, {"txt", Kind::TEXT}}, {}},
        {"ccs/ResultUi_2/ResultUi_2.json",
         {{"bg", Kind::IMAGE}, {"scroll_area", Kind::PANEL}, {"scroll_area/scroll_view", Kind::PANEL}},
         {}},
        {"ccs/Result_bg/Result_bg.json", {}, {}},
        {"ccs/Result_skill_chain_area/Result_skill_chain_area.json", {}, {}},
        {"ccs/Result_skill_chain_sub_ttl/Result_skill_chain_sub_ttl.json", {{"sub_ttl", Kind::IMAGE}}, {}},
        {"ccs/BattleUi/BattleUi.json",
         {{"bg", Kind::IMAGE},
          {"frame", Kind::PANEL},
          {"btn_menu", Kind::BUTTON},
          {"btn_phase", Kind::BUTTON},
          {"treasure_normal/box", Kind::IMAGE},
          {"treasure_normal/num", Kind::TEXT},
          {"treasure_silver/box", Kind::IMAGE},
          {"treasure_silver/num", Kind::TEXT},
          {"treasure_gold/box", Kind::IMAGE},
          {"treasure_gold/num", Kind::TEXT},
          {"exp/num_1", Kind::TEXT},
          {"pokke/num", Kind::TEXT}},
         {}},
    };
}

// The result is joined directly with "ccs" below, so it has to end in a path separator.
std::string resourceRoot()
{
    return eng::FileUtils::getInstance()->getResourceRoot();
}

class ResourceTest : public UiTestScene {};

// Loads each layout found on disk and takes any line in the log as a failure, which catches
// pictures that a layout names but the package lacks even though the widget tree itself is built.
TEST_F(ResourceTest, EveryLayoutParsesWithThePicturesItNames)
{
    std::vector<std::string> files;
    // The paths are collected first and stored relative to the resource root, the same form as the
    // table uses, because that is what the reader is given. The directory iterator throws if the
    // folder does not exist.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resourceRoot() + "ccs")) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(std::filesystem::relative(entry.path(), resourceRoot()).string());
        }
    }
    // Without this an empty folder would skip the loop and the test would pass without having
    // checked anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // The log is shared by the whole process, so it is emptied before each load; lines left
        // from the previous file would otherwise be blamed on this one.
        eng::Log::getInstance()->clear();
        ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonFile(file);
        // An expectation that does not stop the test: root is not used afterwards, so the
        // remaining files can still be checked and reported in the same run.
        EXPECT_NE(root, nullptr);
        EXPECT_TRUE(eng::Log::getInstance()->getLines().empty()) << "no missing picture";
        // Repeats each logged line as a failure of its own, so the output shows which picture is
        // missing and not just that the log was not empty.
        for (const std::string& line : eng::Log::getInstance()->getLines()) {
            ADD_FAILURE() << line;
        }
    }
}

// Goes through the table. A missing layout or widget ends the whole test at once, so later entries
// stay unchecked until it is repaired; a wrong type, width or animation is reported and the loop
// goes on.
TEST_F(ResourceTest, EveryWidgetAndAnimationTheScreensUseExists)
{
    for (const LayoutNeeds& layout : needs()) {
        SCOPED_TRACE(layout.file);
        ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonFile(layout.file);
        // Has to stop the test, because root is dereferenced on the next lines.
        ASSERT_NE(root, nullptr);
        // 640 wide, for the design the screens lay out in.
        EXPECT_LE(root->getContentSize().width, 640.0f);
        // Together with the upper limit this demands a real width: a layout read with no size
        // would otherwise pass as narrow enough.
        EXPECT_GT(root->getContentSize().width, 0.0f);
        for (const Looked& looked : layout.widgets) {
            SCOPED_TRACE(looked.path);
            // The path is resolved step by step from this root, so a widget of the right name in
            // another branch does not satisfy the entry.
            ui::Widget* widget = ui::Helper::seekWidgetByPath(root, looked.path);
            ASSERT_NE(widget, nullptr);
            EXPECT_TRUE(isKind(widget, looked.kind));
        }
        // Animations are filed under a key derived from the layout's path, not under the path
        // itself. The lookup comes after the layout has been read and passes only this key and the
        // animation's name.
        const std::string fileName = ui::LayoutAnimationManager::fileKey(layout.file);
        for (const char* animation : layout.animations) {
            SCOPED_TRACE(animation);
            EXPECT_NE(ui::LayoutAnimationManager::getInstance()->getActionByName(fileName, animation), nullptr);
        }
    }
}

// Decodes each picture instead of only looking for the file, so a damaged or unsupported image
// fails too.
TEST_F(ResourceTest, PicturesTheScreensBuildDecode)
{
    std::vector<std::string> pictures = {"images/balloon.png", "images/common_whiteDot.png"};
    for (int i = 1; i <= 5; ++i) {
        pictures.push_back("images/caution_" + std::to_string(i) + ".png");
    }
    // Gives "bg/1_640x1136.jpg" and "bg/1_640x960.jpg". The 640x310 background is a PNG and
    // therefore added separately below.
    for (const char* size : {"640x1136", "640x960"}) {
        pictures.push_back(std::string("bg/1_") + size + ".jpg");
    }
    pictures.push_back("bg/1_640x310.png");
    // What the quest screens draw by file name, not through a layout.
    for (const char* picture :
         {"images/quest_map_point.png", "images/loading_card_90x90.png", "images/loading_card_100x100.png",
          "images/loading_card_110x110.png", "images/loading_card_e_110x110.png", "images/quest_caption_select.png",
          "images/quest_caption_friend.png", "images/battle_result_none_frame.png",
          "images/common_zeroOpacityDot.png", "ccs/Map1Ui_1/map.jpg", "ccs/Map1Ui_1/battle_map_icon_new.png",
          "ccs/FriendWindowUi_StatusUi/icon_short.png", "ccs/FriendWindowUi_StatusUi/icon_long.png"}) {
        pictures.push_back(picture);
    }
    for (int i = 1; i <= 5; ++i) {
        pictures.push_back("ccs/PartyWindowUi_Unit/battle_party_ttl_" + std::to_string(i) + ".png");
    }
    // The image is released after a failed decode as well, because EXPECT_TRUE does not leave the
    // loop body.
    for (const std::string& picture : pictures) {
        SCOPED_TRACE(picture);
        eng::Image* image = new eng::Image();
        EXPECT_TRUE(image->initWithImageFile(picture));
        image->release();
    }
    eng::Image* dot = new eng::Image();
    ASSERT_TRUE(dot->initWithImageFile("images/common_whiteDot.png"));
    EXPECT_EQ(dot->getWidth(), 1) << "one white pixel, scaled to paint rectangles";
    // Comparing whole vectors fixes the length as well as the values: one pixel has to decode to
    // exactly four bytes, all at full value. Any tint or transparency in this pixel would show in
    // each rectangle painted with it.
    EXPECT_EQ(dot->getData(), (std::vector<unsigned char>{255, 255, 255, 255}));
    dot->release();
}

// Checks that each listed sound exists and really holds Ogg data.
TEST_F(ResourceTest, EverySoundOfTheSoundTablesIsPackaged)
{
    // Names carry their folder but no extension. Upper and lower case count: "voice/quest_boss"
    // and "voice/quest_BOSS" are two entries, and on a case-sensitive file system they are two
    // different files.
    const std::vector<const char*> names = {
        "bgm/battle", "bgm/bbs", "bgm/hanyou", "bgm/menu", "bgm/mypage", "bgm/quest", "bgm/quest2", "bgm/quest3",
        "se/choice", "se/click", "se/damage", "se/death", "se/Decision", "se/details", "se/enemy_damage",
        "se/gold_drop", "se/item_get01", "se/landing", "se/lose", "se/lvup_jingle", "se/quest_clear_jingle",
        "se/quest_start_jingle", "se/reborn01", "se/start_ablity", "se/timestop", "se/titlebottan", "se/turn_start",
        "voice/attack1_1", "voice/attack1_2", "voice/attack1_3", "voice/attack1_4", "voice/attack1_5",
        "voice/levelup", "voice/quest_boss", "voice/quest_BOSS", "voice/quest_start_1", "voice/quest_start_2",
        "voice/quest_start_3",
        "voice/quest_clear_1", "voice/quest_clear_2", "voice/quest_clear_3", "voice/quest_failed_1",
        "voice/quest_failed_2", "voice/quest_failed_3", "voice/Velcaris_effected_01", "voice/Velcaris_effected_14",
        "voice/Velcaris_effected_18", "voice/Velcaris_effected_27"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Android's sound extension.
        const std::string file = std::string(name) + ".ogg";
        EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(file));
        // An Ogg stream begins with the four bytes "OggS". Searching backwards from position 0 can
        // match only at the start, so the result is 0 for a proper file and npos for anything
        // else, including an empty one. This catches a file in another format that was merely
        // renamed.
        EXPECT_EQ(eng::FileUtils::getInstance()->getStringFromFile(file).rfind("OggS", 0), 0u);
    }
}

} // namespace
