// dictionary-converter SOURCE OUTPUT: writes a section's UTF-8 source as the
// Windows-1251, CR LF section file. A character the code page lacks, or bytes
// that are not UTF-8, are an error with their place; OUTPUT is replaced whole
// or not at all, and its folder is made if it is missing. Every error is one
// line on standard error and exit status 1.
#include "Conversion.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// An error for the user: the path it concerns and what went wrong.
struct Failure {
    fs::path path;
    std::string what;
};

std::string sourceText(const fs::path& source) {
    std::error_code error;
    const fs::file_status status = fs::status(source, error);
    if (error) throw Failure{source, "cannot be read: " + error.message()};
    if (!fs::is_regular_file(status)) throw Failure{source, "cannot be read: not a regular file"};
    std::ifstream in(source, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) throw Failure{source, "cannot be read"};
    return text;
}

std::string describe(const converter::Unencodable& bad) {
    if (bad.codePoint < 0) return "these bytes are not UTF-8";
    char code[24];
    std::snprintf(code, sizeof code, "U+%04lX", static_cast<unsigned long>(bad.codePoint));
    return std::string("character ") + code + " has no Windows-1251 form";
}

// Written beside the output first, then renamed over it in one step.
void writeOutput(const fs::path& output, const std::string& bytes) {
    std::error_code error;
    if (const fs::path folder = output.parent_path(); !folder.empty()) {
        fs::create_directories(folder, error);
        if (error) throw Failure{folder, "folder cannot be made: " + error.message()};
    }
    const fs::path partial = output.string() + ".partial";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) fs::rename(partial, output, error);
    if (!out || error) {
        fs::remove(partial, error);
        throw Failure{output, "cannot be written"};
    }
}

int convert(const fs::path& source, const fs::path& output) {
    const auto converted = converter::toSectionFile(sourceText(source));
    if (const auto* bad = std::get_if<converter::Unencodable>(&converted)) {
        std::cerr << source.string() << ':' << bad->line << ':' << bad->column << ": " << describe(*bad) << '\n';
        return 1;
    }
    writeOutput(output, std::get<std::string>(converted));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: dictionary-converter SOURCE OUTPUT\n";
        return 2;
    }
    try {
        return convert(argv[1], argv[2]);
    } catch (const Failure& failure) {
        std::cerr << failure.path.string() << ": " << failure.what << '\n';
    } catch (const std::exception& error) {
        std::cerr << "dictionary-converter: " << error.what() << '\n';
    }
    return 1;
}
