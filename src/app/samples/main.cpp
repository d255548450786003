/*
 * Runs the samples through app::Run without a warning window, so a refusal to start goes only to
 * the log.
 */
#include "app/Program.h"
#include "platform/Log.h"
#include "services/samples/SampleScenes.h"

int main(int argc, char** argv) {
    // Set before the command line is read, so that --verbose can still change it to Debug.
    platform::Log::SetLevel(platform::Log::Level::Info);
    const auto start = [](engine::Application&) { ORV::samples::StartSamples(); };
    return app::Run({"brinehall-samples", "Brinehall samples", "Tries out the back-end client.", start}, argc, argv);
}
