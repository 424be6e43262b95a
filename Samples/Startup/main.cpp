/*
 * Turns the command line into options and plays the sample with them. The exit code is 2 for a
 * wrong command line, 0 after the usage text, and otherwise what the game run returns.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "SampleOptions.h"

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "zelvo_sample";
    Sample::SampleOptions defaults;
    defaults.dataFolder = "zelvo-sample-data";
    defaults.resourcesFolder = ZELVO_SAMPLE_RESOURCES;

    const Sample::ParsedOptions parsed =
        Sample::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), defaults);
    // Checked before help is read, because an empty optional holds no options to look into.
    if (!parsed.options) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), Sample::Usage(program).c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::printf("%s", Sample::Usage(program).c_str());
        return 0;
    }
    return Sample::RunSampleGame(*parsed.options);
}
