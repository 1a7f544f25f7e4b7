// Unit Find: the find window beside the dictionary window, with a field for
// the word, the list of matches in every section and the line under it.
#pragma once

#include "FindWorker.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <cstdint>
#include <optional>

class TFindbox : public vcl::TForm {
public:
    TFindbox();

    vcl::TEdit* Edit1 = nullptr;
    vcl::TListBox* ListBox1 = nullptr;
    vcl::TLabel* Label1 = nullptr;

    // F3 in the dictionary window: the match after the one last shown, of the
    // last text found; the find window itself when nothing was found yet.
    void ShowNextMatch();

    void Edit1Change(vcl::TObject* Sender);
    void Edit1KeyDown(vcl::TObject* Sender, vcl::TKey& Key, vcl::TShiftState Shift);
    void ListBox1DblClick(vcl::TObject* Sender);
    void ListBox1KeyDown(vcl::TObject* Sender, vcl::TKey& Key, vcl::TShiftState Shift);
    void FormKeyDown(vcl::TObject* Sender, vcl::TKey& Key, vcl::TShiftState Shift);

private:
    // The newest text's matches, which the list shows.
    void ShowResult(std::uint64_t request, dictionary::FindResult result);
    // Shows match `row` of the list in the dictionary window.
    void ShowMatch(std::size_t row);

    dictionary::FindResult result_;
    // The request whose matches the list shows, and the newest one asked for.
    std::uint64_t shownRequest_ = 0;
    std::uint64_t newestRequest_ = 0;
    // The row last shown in the dictionary window.
    std::optional<std::size_t> shownRow_;
    // Enter came while the newest text's matches were still being found.
    bool showFirstWhenFound_ = false;
    // Last: its thread hands results over until it is gone.
    dictionary::FindWorker worker_;
};

extern TFindbox* Findbox;
