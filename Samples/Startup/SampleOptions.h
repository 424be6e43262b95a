#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Sample {

struct SampleOptions {
    std::string dataFolder;                   // player preferences go here
    std::string resourcesFolder;              // ProjectConfig and the provider configurations
    std::optional<std::string> probeAddress;  // points both probes at another address
    double seconds = 4.0;                     // game time to play
    bool help = false;
};

struct ParsedOptions {
    std::optional<SampleOptions> options;  // empty when the command line is wrong
    std::string error;
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments, const SampleOptions& defaults);
std::string Usage(const std::string& program);

}  // namespace Sample
