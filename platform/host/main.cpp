#include "platform/host/HostOptions.h"
#include "platform/host/HostRunner.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    HostOptions options;
    std::string error;
    if (!options.parse(argc, argv, &error)) {
        std::fprintf(stderr, "host: %s\n%s", error.c_str(), HostOptions::usage());
        return HostRunner::kExitBadSetup;
    }
    if (options.help) {
        std::printf("%s", HostOptions::usage());
        return HostRunner::kExitOk;
    }
    HostRunner runner;
    return runner.run(options);
}
