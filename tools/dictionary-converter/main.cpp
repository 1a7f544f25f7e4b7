// dictionary-converter SOURCE OUTPUT: writes a section's UTF-8 source as the
// Windows-1251, CR LF section file. A character the code page lacks is an
// error with its place; OUTPUT is replaced whole or not at all.
#include "Conversion.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: dictionary-converter SOURCE OUTPUT\n";
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path output = argv[2];

    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << source.string() << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();

    const auto converted = converter::toSectionFile(text.str());
    if (const auto* bad = std::get_if<converter::Unencodable>(&converted)) {
        std::cerr << source.string() << ':' << bad->line << ':' << bad->column << ": ";
        if (bad->codePoint < 0) {
            std::cerr << "these bytes are not UTF-8\n";
        } else {
            char code[24];
            std::snprintf(code, sizeof code, "U+%04lX", static_cast<unsigned long>(bad->codePoint));
            std::cerr << "character " << code << " has no Windows-1251 form\n";
        }
        return 1;
    }

    // Written beside the output first, then renamed over it in one step.
    std::filesystem::create_directories(output.parent_path());
    const std::filesystem::path partial = output.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const std::string& bytes = std::get<std::string>(converted);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(partial);
            std::cerr << output.string() << ": cannot be written\n";
            return 1;
        }
    }
    std::filesystem::rename(partial, output);
    return 0;
}
