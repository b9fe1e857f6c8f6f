// Runs a command with stdout and stderr captured.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cli/commands.h"

namespace ts::cli {

struct CapturedRun {
    int status;
    std::string out, err;
};

// Both streams are captured before the command runs and read back after it returns, so the command
// must return normally for the capture to end.
inline CapturedRun RunCaptured(int (*command)(const Args&), const Args& args) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = command(args);
    auto out = testing::internal::GetCapturedStdout();
    return {status, std::move(out), testing::internal::GetCapturedStderr()};
}

} // namespace ts::cli
