/*
 * Command line of the baker: one subcommand writes a sheet's atlas, the other a labelled preview
 * image. Both load the sheet with its palette and render all its sprites before they write
 * anything. Failures while baking are reported under the sheet's name, others under the program's,
 * and both end with status 1.
 */
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "bake/Atlas.h"
#include "bake/ContactSheet.h"

// The font and SVG libraries keep caches until the process ends; a sanitized build must not fail for that.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

std::string Escaped(const std::string& path) {
    std::string escaped;
    for (const char letter : path) escaped += letter == ' ' ? "\\ " : std::string(1, letter);
    return escaped;
}

void WriteDepfile(const std::filesystem::path& file, const std::string& output, const bake::Sheet& sheet) {
    // A bare file name has an empty parent path; making it absolute first gives a real folder to
    // create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream rule(file);
    rule << Escaped(output) << ':';
    for (const std::filesystem::path& source : sheet.Sources()) rule << ' ' << Escaped(source);
    // std::endl flushes, so a file that did not open or a full disk shows up in this test.
    if (!(rule << std::endl)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Turns SVG sheets into the game's atlases.");
    // Both subcommands fill the same variables, which works because exactly one of them must be
    // given.
    std::string sheetFile, output, depfile, palette = BRINEHALL_PALETTE;
    CLI::App* atlas = app.add_subcommand("sheet", "Bake a sheet to OUT.json and its pages OUT.N.png");
    CLI::App* preview = app.add_subcommand("preview", "Draw every sprite of a sheet, labelled, to OUT.png");
    for (CLI::App* verb : {atlas, preview}) {
        verb->add_option("SHEET", sheetFile, "The SVG sheet")->required();
        verb->add_option("OUT", output, "The file to write")->required();
        verb->add_option("--palette", palette, "The definitions that every sheet shares");
    }
    atlas->add_option("--depfile", depfile, "Where to list the files read, for the build");
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    try {
        const bake::Sheet sheet(sheetFile, palette);
        std::vector<bake::Sprite> sprites = bake::RenderSprites(sheet);
        if (atlas->parsed()) {
            bake::WriteAtlas(std::move(sprites), output);
            // Written last, so a bake that throws leaves no new list of dependencies behind.
            if (!depfile.empty()) WriteDepfile(depfile, output, sheet);
        } else {
            bake::DrawContactSheet(std::move(sprites)).SavePng(output);
        }
    } catch (const std::exception& error) {
        std::cerr << sheetFile << ": error: " << error.what() << '\n';
        return 1;
    }
} catch (const std::exception& error) {
    std::cerr << "bake: error: " << error.what() << '\n';
    return 1;
}
