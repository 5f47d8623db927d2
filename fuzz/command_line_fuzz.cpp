// libFuzzer target of the command line: the bytes split at NUL into arguments must give run
// options or a message, and accepted options keep their documented ranges.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    std::string error;
    const auto cl = game::CommandLine::Parse(args, error);
    if (!cl) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (cl->level < -1 || cl->level > 39) __builtin_trap();
    if (cl->frames < -1 || cl->screenshotFrame < -1) __builtin_trap();
    if (cl->sandbox && (cl->level >= 0 || !cl->mapFile.empty() || !cl->openFrame.empty())) __builtin_trap();
    if (cl->ads != "fill" && cl->ads != "nofill" && cl->ads != "fail") __builtin_trap();
    return 0;
}
