/*
 * Reads the command line into a copy of the defaults and stops at the first bad argument,
 * returning either the options or an error text without options. When a flag is repeated, its last
 * value wins. The usage text is only built here and is left to the caller to print.
 */
#include "SampleOptions.h"

#include <charconv>

namespace Sample {

ParsedOptions ParseOptions(const std::vector<std::string>& arguments, const SampleOptions& defaults) {
    SampleOptions options = defaults;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--help" || flag == "-h") {
            // Reading goes on, so a bad argument after the help flag is still an error.
            options.help = true;
            continue;
        }
        // Settled before a value is looked for, so an unknown flag is reported as unknown even
        // when it comes last. It also means that the final else below can only be --seconds.
        const bool takesValue =
            flag == "--data" || flag == "--resources" || flag == "--probe-address" || flag == "--seconds";
        if (!takesValue) return {std::nullopt, "unknown option " + flag};
        if (i + 1 >= arguments.size()) return {std::nullopt, flag + " needs a value"};
        // Taken as the value whatever it looks like: "--data --help" names a folder "--help".
        const std::string& value = arguments[++i];
        if (value.empty()) return {std::nullopt, flag + " needs a value"};
        if (flag == "--data") {
            options.dataFolder = value;
        } else if (flag == "--resources") {
            options.resourcesFolder = value;
        } else if (flag == "--probe-address") {
            options.probeAddress = value;
        } else {
            double seconds = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            // Parsing stops at the first character that does not fit, so "4s" leaves the end short
            // and is refused. The negated comparison also refuses "nan", which from_chars accepts
            // and which would pass a test for 0 or less.
            if (error != std::errc{} || end != value.data() + value.size() || !(seconds > 0) || seconds > 3600) {
                return {std::nullopt, "--seconds takes a number of seconds above 0 and at most 3600"};
            }
            options.seconds = seconds;
        }
    }
    return {options, ""};
}

std::string Usage(const std::string& program) {
    return "usage: " + program +
           " [--data FOLDER] [--resources FOLDER] [--probe-address URL] [--seconds N]\n"
           "  --data FOLDER          where player preferences are kept (default: ./zelvo-sample-data)\n"
           "  --resources FOLDER     the configuration assets (default: the sample's Resources folder)\n"
           "  --probe-address URL    send both connectivity probes to URL instead of the public services\n"
           "  --seconds N            play at least N seconds of game time, then until both probes are done\n"
           "                         (default: 4)\n";
}

}  // namespace Sample
