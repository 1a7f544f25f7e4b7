// Finding a text in every section of the dictionary, as the section files
// stand in the working folder now.
//
// Texts are compared folded (TextFolding.h): regardless of case, with Ё and
// Е the same, for Russian and Latin letters alike. The matches come in three
// groups, in this order: entries whose headword begins with the text, entries
// whose headword holds it elsewhere, entries whose explanation holds it (the
// explanation's lines read as joined by one blank). Within each group they go
// in section order, then in file order. An empty text, or one holding a NUL
// byte, matches nothing.
//
// Each section's file is opened by its bare name as loading opens it (never a
// device or a FIFO, shared for reading), read on the first find and read again
// when its size or modification time has changed. A section whose file is
// missing, is not a regular file, cannot be read, holds more than the text box
// takes, or does not begin with its section's first line is not searched; the
// result names it. A find never throws for a file's problem.
//
// A WordFinder keeps what it has read and the matches of the last text, so
// that a text that holds the last one (the next letter typed) is looked for
// only among the last matches. It is used by one thread at a time: the window
// may run each find on a worker thread and, when the reader types on, ask it
// to stop through the stop token and wait for it to return before the next
// find. A find splits its work over the processor's cores when the sections
// are large; it returns only when all of its work is done. The working
// directory must stay the same while a find runs.
#pragma once

#include "SectionIndex.h"
#include "vcl/Cp1251.h"
#include "vcl/FileReader.h"

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace dictionary {

struct Match {
    MatchKind kind;
    std::size_t section;
    std::size_t line;          // the index of the entry's first line in the text box
    std::size_t textOffset;    // where the headword, which begins that line, begins in the box's text (CR LF line ends)
    vcl::AnsiString headword;  // Windows-1251, as the file has it; its length is the selection's
};

struct FindResult {
    std::size_t count = 0;                        // every match, however many are listed
    std::vector<Match> matches;                   // the first matches in order, as many as asked for
    std::vector<std::size_t> unsearchedSections;  // in section order
};

// A row of the list of matches: the headword and its section's short name,
// as in "Глюк — Г" (Windows-1251).
vcl::AnsiString matchRow(const Match& match);

class WordFinder {
public:
    WordFinder();
    ~WordFinder();
    WordFinder(const WordFinder&) = delete;
    WordFinder& operator=(const WordFinder&) = delete;

    // Finds `text` (Windows-1251) and lists its first `limit` matches; a
    // text that Windows-1251 cannot hold is given as an empty one. Returns
    // nothing when `stop` was requested before the find was done.
    std::optional<FindResult> find(std::string_view text, std::size_t limit, std::stop_token stop = {});

private:
    // What is known of one section.
    struct Section;
    // Reads and indexes section `number`, whose file has the stamp `stamp`,
    // unless `section` was made of that file already.
    static void bringUpToDate(Section& section, std::size_t number, const std::optional<vcl::FileStamp>& stamp);
    // Matches the section's index, narrowing the last matches when the text
    // holds the last text; false when memory ran out.
    static bool matchSection(Section& section, const std::string& foldedText);
    // Brings section `number` up to date with its file of stamp `stamp`
    // and matches it; false when the section cannot be searched.
    bool search(std::size_t number, const std::optional<vcl::FileStamp>& stamp, const std::string& foldedText);
    // Searches every section, on several threads when they are large; which
    // sections could be searched.
    std::vector<char> searchAll(const std::string& foldedText, const std::stop_token& stop);
    // The result of the last search: the count and the first `limit` matches.
    FindResult listed(const std::vector<char>& searched, std::size_t limit) const;

    std::vector<std::unique_ptr<Section>> sections_;
};

}  // namespace dictionary
