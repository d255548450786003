/*
 * Maps script words to what a player does and sees. A table pairs names with functions that read
 * their arguments and drive the Session. Waiting and checking are one template each, instantiated
 * with a test of the current screen.
 */
#include "playtest/Sight.h"
#include "playtest/bot/Autoplay.h"
#include "playtest/bot/Campaign.h"
#include "playtest/script/Command.h"

namespace playtest {
namespace {

using engine::Vec2;
using Test = bool (*)(std::string_view);

bool IsHidden(std::string_view name) {
    return !IsShown(name);
}
bool IsTappable(std::string_view name) {
    return TapPoint(name).has_value();
}
// A name that is not shown at all is not covered either, so `expect covered` fails for it.
bool IsCovered(std::string_view name) {
    return IsShown(name) && !IsTappable(name);
}

// The test is a template argument because Command::run is a plain function pointer, which cannot
// carry a captured one.
template <Test test>
void WaitFor(Session& session, Arguments& arguments) {
    const std::string subject = arguments.Word();
    session.WaitUntil([&subject] { return test(subject); }, subject);
}

// Looks once, without waiting, so a script that expects a change has to wait for it first.
template <Test test>
void Expect(Session& session, Arguments& arguments) {
    session.Start();
    if (!test(arguments.Word())) Fail("not so; the screen is {}", DescribeScreen());
}

/// Two numbers, in display pixels as in a picture.
Vec2 ReadPoint(Session& session, Arguments& arguments) {
    session.Start();
    // Reading a number uses up its word, so x is taken in a statement of its own before y. The
    // inverse matrix then turns display pixels into world coordinates.
    const double x = arguments.Number();
    return engine::App().GetScreen().WorldToPixels().Inverse() * Vec2{x, arguments.Number()};
}

void Tap(Session& session, Arguments& arguments) {
    // Looks ahead on a copy, which leaves the real arguments untouched. `tap Play` has nothing
    // after its first word and taps by name; `tap 640 360` has, and taps a point. A name with
    // blanks therefore needs quotes.
    Arguments ahead = arguments;
    ahead.Word();
    ahead.AtEnd() ? session.Tap(arguments.Word()) : session.TapAt(ReadPoint(session, arguments));
}

void Drag(Session& session, Arguments& arguments) {
    // Read in its own statement, because C++ does not fix the order in which a call's arguments
    // are evaluated and the two points could change places.
    const Vec2 from = ReadPoint(session, arguments);
    session.Drag(from, ReadPoint(session, arguments));
}

void Type(Session& session, Arguments& arguments) {
    session.Send({.kind = platform::InputEvent::Kind::Text, .text = arguments.Word()});
}

void Restart(Session& session, Arguments&) {
    session.Quit();
    session.Start();
}

void PrintScreen(Session& session, Arguments&) {
    session.Start();
    fmt::print("{}\n", DescribeScreen());
}

}  // namespace

std::vector<Command> PlayerCommands() {
    // Lambdas without captures convert to the plain function pointer that a Command holds.
    return {
        {"wait", [](Session& session, Arguments& arguments) { session.Wait(static_cast<float>(arguments.Number())); }},
        {"until scene", WaitFor<IsInScene>},
        {"until shown", WaitFor<IsShown>},
        {"until hidden", WaitFor<IsHidden>},
        {"until tappable", WaitFor<IsTappable>},
        {"until text", WaitFor<IsTextShown>},
        {"expect scene", Expect<IsInScene>},
        {"expect shown", Expect<IsShown>},
        {"expect hidden", Expect<IsHidden>},
        {"expect covered", Expect<IsCovered>},
        {"expect text", Expect<IsTextShown>},
        {"autoplay", [](Session& session, Arguments&) { Autoplay(session); }},
        {"menu", [](Session& session, Arguments&) { ReachQuietMenu(session); }},
        {"tap", Tap},
        {"drag", Drag},
        {"type", Type},
        {"back", [](Session& session, Arguments&) { session.Back(); }},
        {"pause", [](Session& session, Arguments&) { session.SetPaused(true); }},
        {"resume", [](Session& session, Arguments&) { session.SetPaused(false); }},
        {"quit", [](Session& session, Arguments&) { session.Quit(); }},
        {"restart", Restart},
        {"screen", PrintScreen},
        {"shot", [](Session& session, Arguments& arguments) { platform::SavePng(session.Draw(), arguments.Word()); }},
    };
}

}  // namespace playtest
