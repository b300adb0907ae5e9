/*
 * Turns the command line into one host run and returns that run's exit code. Options that do not
 * parse end with kExitBadSetup and a help request with kExitOk, both before a runner is built.
 */
#include "platform/engine/base/Logging.h"
#include "platform/host/HostOptions.h"
#include "platform/host/HostRunner.h"
#include "platform/webview/WebView.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    HostOptions options;
    std::string error;
    if (!options.parse(argc, argv, &error)) {
        std::fprintf(stderr, "host: %s (host --help lists the options)\n", error.c_str());
        return HostRunner::kExitBadSetup;
    }
    if (options.help) {
        std::printf("%s", HostOptions::usage());
        return HostRunner::kExitOk;
    }
    HostRunner runner;
    // Set before run(), so the handler is in place from the run's start.
    runner.setPageMessageHandler([](const std::string& message) {
        if (!web::WebView::sendMessageToCurrent(message)) {
            eng::log("host: no web view, page message dropped: %s", message.c_str());
        }
    });
    return runner.run(options);
}
