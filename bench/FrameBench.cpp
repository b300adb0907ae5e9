// The CPU cost of one frame (eng::Director::mainLoop, 1/60 s on the virtual
// clock) of the screens that sit on screen the longest, against the frame
// of an empty scene.
#include "FloorTable.h"

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"

#include <benchmark/benchmark.h>

namespace {

const double kFrameSeconds = 1.0 / 60.0;
// Well under 1 % of the 16.7 ms frame.
const double kMaxFrameNanoseconds = 50e3;

void emptyScene(benchmark::State& state)
{
    eng::Director* director = eng::Director::getInstance();
    director->replaceScene(eng::Scene::create());
    director->mainLoop(kFrameSeconds);
    for (auto _ : state) {
        director->mainLoop(kFrameSeconds);
    }
}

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
    home.missingReason = "the home screen (Classes/webview/WebViewScene) and the title (Classes/app/TitleScene) "
                         "are not in the tree yet";
    table->addRow(home);
    FloorTable::Row download = home;
    download.label = "download screen during its polls";
    download.figure = "frame/download";
    download.missingReason = "the download screen (Classes/app/DownloadScene) is not in the tree yet";
    table->addRow(download);
    return true;
}

const bool g_rows = addRows();

} // namespace
