#include "CommandLine.h"

#include <cstdio>
#include <cstdlib>

#include "ZapisWykresu.h"

#ifndef ORVANTA_VERSION
#error "the build defines ORVANTA_VERSION (the project's version)"
#endif

namespace orvanta {

using Action = CommandLine::Action;

std::string VersionText() {
    return std::string("orvanta ") + ORVANTA_VERSION + "\n";
}

int RunWithoutWindow(const CommandLine& command, char* programName) {
    switch (command.action) {
    case Action::Help:
    case Action::Version: {
        const std::string text = command.action == Action::Help ? UsageText(true) : VersionText();
        const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
        return written ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    case Action::Error:
        std::fprintf(stderr, "orvanta: %s\n", command.error.c_str());
        return 2;
    case Action::Render: {
        const std::string reason = RenderujWykres(command.graph, command.output, programName);
        if (reason.empty()) {
            return EXIT_SUCCESS;
        }
        std::fprintf(stderr, "orvanta: %s\n", CannotWrite(command.output, "PNG", reason).c_str());
        return 2;
    }
    case Action::Sound: {
        const std::string reason = ZapiszSladWykresu(command.graph, command.output);
        if (reason.empty()) {
            return EXIT_SUCCESS;
        }
        std::fprintf(stderr, "orvanta: %s\n", CannotWrite(command.output, "WAV", reason).c_str());
        return 2;
    }
    case Action::Pdf: {
        const std::string reason =
            ZapiszArkusze(command.graphs, command.paper, command.output, programName);
        if (reason.empty()) {
            return EXIT_SUCCESS;
        }
        std::fprintf(stderr, "orvanta: %s\n", CannotWrite(command.output, "PDF", reason).c_str());
        return 2;
    }
    case Action::Window:
        break;
    }
    return EXIT_SUCCESS;
}

} // namespace orvanta
