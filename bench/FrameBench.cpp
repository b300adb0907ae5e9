// The CPU cost of one frame (a frame loop step of 1/60 s on the virtual
// clock) of the screens that stay up the longest, reached in this process
// along the real start-up road, against the frame of an empty scene.
#include "FloorTable.h"
#include "InProcessStart.h"

#include "platform/engine/director/Application.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/Scene.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const double kFrameSeconds = 1.0 / 60.0;
// Well under 1 % of the 16.7 ms frame.
const double kMaxFrameNanoseconds = 50e3;
// The download screen's first request, held by the stand-in (below the
// client's 10 s read time-out) so that the screen keeps polling.
const char* const kHeldPath = "setting/get_info";
const int kHeldMilliseconds = 8000;
// Real seconds the road may take to a screen.
const double kRoadSeconds = 30.0;

void measureFrames(benchmark::State& state, const std::string& content)
{
    eng::Application* application = eng::Application::getInstance();
    for (auto _ : state) {
        application->runFrames(1, kFrameSeconds);
    }
    const eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (running == nullptr || running->getContentName() != content) {
        state.SkipWithError((content + " left the screen while its frames were measured").c_str());
    }
}

void downloadScreen(benchmark::State& state)
{
    InProcessStart* game = InProcessStart::getInstance();
    game->getServer().setFault(kHeldPath, gameserver::Fault::delay(kHeldMilliseconds));
    std::string reason;
    if (!game->reach("DownloadScene", kRoadSeconds, &reason)) {
        state.SkipWithError(reason.c_str());
        return;
    }
    measureFrames(state, "DownloadScene");
}

void homeScreen(benchmark::State& state)
{
    InProcessStart* game = InProcessStart::getInstance();
    game->getServer().clearFaults();
    std::string reason;
    if (!game->reach("TitleScene", kRoadSeconds, &reason)) {
        state.SkipWithError(reason.c_str());
        return;
    }
    // Past the title's opening fade and into its looping animation.
    eng::Application::getInstance()->runFrames(300, kFrameSeconds);
    measureFrames(state, "TitleScene");
}

// Measured last, in the process state the game left behind: its scenes go,
// the rest stays.
void emptyScene(benchmark::State& state)
{
    eng::Director* director = eng::Director::getInstance();
    if (director->getSceneStack().size() > 1) {
        director->popToRootScene();
        eng::Application::getInstance()->runFrames(1, kFrameSeconds);
    }
    director->replaceScene(eng::Scene::create());
    eng::Application::getInstance()->runFrames(2, kFrameSeconds);
    measureFrames(state, "Scene");
}

BENCHMARK(downloadScreen)->Name("frame/download");
BENCHMARK(homeScreen)->Name("frame/home");
BENCHMARK(emptyScene)->Name("frame/empty_scene");

bool addRows()
{
    FloorTable* table = FloorTable::getInstance();
    FloorTable::Row home;
    home.section = "4. frames: CPU per frame vs an empty scene's frame";
    home.label = "home screen (web view scene, header, footer, title over it)";
    home.figure = "frame/home";
    home.floor = "frame/empty_scene";
    home.maxFigure = kMaxFrameNanoseconds;
    table->addRow(home);
    FloorTable::Row download = home;
    download.label = "download screen during its polls (first request held)";
    download.figure = "frame/download";
    table->addRow(download);
    return true;
}

const bool g_rows = addRows();

} // namespace
