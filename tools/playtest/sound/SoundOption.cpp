/*
 * Ties --sound to the session's options, refuses it for verbs that play many games at once, and
 * adds the recording's report to a verb's result.
 */
#include "playtest/sound/SoundOption.h"

#include "platform/json/Json.h"

namespace playtest {

void AddSoundOption(CLI::App& cli, SessionOptions& options) {
    cli.add_option("--sound", options.soundFile, "Where to write what a player hears, as a 16-bit stereo WAV file");
}

void CheckSoundOption(const CLI::App& cli, const SessionOptions& options) {
    if (options.soundFile.empty()) return;
    for (const char* verb : {"levels", "monkey", "gallery"}) {
        if (cli.got_subcommand(verb))
            throw CLI::ValidationError("--sound", fmt::format("records one game, and {} plays many at once", verb));
    }
}

void AddSoundReport(Session& session, platform::Json& result) {
    SoundRecording* sound = session.Sound();
    if (!sound) return;
    // Finishing comes first, so a file that cannot be completed raises a failure instead of being
    // reported. The recording's destructor may call Finish again, which then does nothing.
    sound->Finish();
    result["sound"] = sound->Report();
}

}  // namespace playtest
