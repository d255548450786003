#include <CLI/CLI.hpp>

#include <iostream>

#include "bake/Atlas.h"
#include "bake/ContactSheet.h"

// The font and SVG libraries keep caches until the process ends; a sanitized build must not fail for that.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    CLI::App app("Turns SVG sheets into the game's atlases.");
    std::string sheetFile, output, palette = BRINEHALL_PALETTE;
    CLI::App* atlas = app.add_subcommand("sheet", "Bake a sheet to OUT.json and its pages OUT.N.png");
    CLI::App* preview = app.add_subcommand("preview", "Draw every sprite of a sheet, labelled, to OUT.png");
    for (CLI::App* verb : {atlas, preview}) {
        verb->add_option("SHEET", sheetFile, "The SVG sheet")->required();
        verb->add_option("OUT", output, "The file to write")->required();
        verb->add_option("--palette", palette, "The definitions that every sheet shares");
    }
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    try {
        std::vector<bake::Sprite> sprites = bake::RenderSprites(bake::Sheet(sheetFile, palette));
        if (atlas->parsed()) {
            bake::WriteAtlas(std::move(sprites), output);
        } else {
            bake::DrawContactSheet(std::move(sprites)).SavePng(output);
        }
    } catch (const std::exception& error) {
        std::cerr << sheetFile << ": error: " << error.what() << '\n';
        return 1;
    }
}
