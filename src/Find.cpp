/*
 * Runs the find box. Each edit of the field hands its text to worker_, which numbers the request,
 * and results come back through TThread::Queue to ShowResult. ShowResult keeps only the newest
 * request's result and fills the list and the status line. Enter, a double click or ShowNextMatch
 * then opens the match's section in Mainbox and selects its headword there, while newestRequest_,
 * shownRequest_ and showFirstWhenFound_ tie a pressed Enter to a result that has not yet arrived.
 */
#include "Find.h"

#include "Main.h"
#include "SectionTable.h"
#include "vcl/FormDescription.h"
#include "vcl/Threads.h"

#include <string>
#include <utility>

TFindbox* Findbox = nullptr;

using vcl::operator""_cp1251;

namespace {

constexpr std::string_view kEmptyTextStatus = "Введите слово: оно найдётся во всех разделах"_cp1251;
// A huge result lists its first rows; the count stays exact.
constexpr std::size_t kListedRows = 1000;

// The line under the list: how many matches, and which sections could not be
// looked through.
std::string resultStatus(const dictionary::FindResult& result) {
    // When there are more matches than listed rows, the status adds how many rows are listed:
    // 2,500 matches with 1,000 rows give the count 2500, then the shown-first phrase and 1000.
    std::string status(result.count == 0 ? "Совпадений нет"_cp1251 : "Найдено совпадений: "_cp1251);
    if (result.count != 0) status += std::to_string(result.count);
    if (result.matches.size() < result.count)
        status += std::string(", показаны первые "_cp1251) + std::to_string(result.matches.size());
    if (!result.unsearchedSections.empty()) {
        status += ". Не просмотрены разделы: "_cp1251;
        for (std::size_t i = 0; i < result.unsearchedSections.size(); ++i)
            status += (i ? ", " : "") + std::string(dictionary::shortSectionName(result.unsearchedSections[i]));
    }
    return status;
}

}  // namespace

#include "Find.form.inc"

TFindbox::TFindbox()
    : TForm("Findbox"),
      worker_(kListedRows, [](std::uint64_t request, dictionary::FindResult result) {
          // The result is handed on through TThread::Queue, and the queued call looks up the
          // global Findbox when it runs, doing nothing if that is null by then.
          vcl::TThread::Queue([request, result = std::move(result)]() mutable {
              if (Findbox) Findbox->ShowResult(request, std::move(result));
          });
      }) {
    vcl::buildForm<TFindbox>(*this, kFindboxForm, kFindboxControls);
    SetPopupParent(Mainbox);
}

void TFindbox::ShowNextMatch() {
    if (result_.matches.empty()) {
        Show();
        return;
    }
    // Steps to the row after the shown one and wraps after the last: with three matches, row 2
    // leads back to row 0, and with no row shown yet it starts at 0.
    ShowMatch(shownRow_ && *shownRow_ + 1 < result_.matches.size() ? *shownRow_ + 1 : 0);
}

void TFindbox::Edit1Change(vcl::TObject*) {
    // A text the code page cannot hold matches nothing: it is found as an empty one.
    newestRequest_ = worker_.Request(Edit1->TextFitsCodePage() ? Edit1->Text() : std::string());
    // Cleared so that an Enter pressed for an earlier text does not jump to this text's first
    // match.
    showFirstWhenFound_ = false;
}

void TFindbox::Edit1KeyDown(vcl::TObject*, vcl::TKey& Key, vcl::TShiftState) {
    switch (Key) {
    case vcl::TKey::Enter:
        // While the newest text's result is still pending, Enter only asks ShowResult to show its
        // first match when it arrives. Once that result is shown, Enter opens the selected row, or
        // row 0 if none is selected.
        if (shownRequest_ != newestRequest_)
            showFirstWhenFound_ = true;
        else if (!result_.matches.empty())
            ShowMatch(ListBox1->ItemIndex() >= 0 ? static_cast<std::size_t>(ListBox1->ItemIndex()) : 0);
        Key = vcl::TKey::None;
        break;
    case vcl::TKey::Down:
    case vcl::TKey::Up: {
        // The arrows walk the list while the field keeps the focus.
        const int rows = static_cast<int>(ListBox1->Items.Count());
        // The index is clamped at both ends, and with no row selected (index -1) either arrow
        // selects row 0.
        if (rows > 0)
            ListBox1->SetItemIndex(Key == vcl::TKey::Down ? std::min(ListBox1->ItemIndex() + 1, rows - 1)
                                                          : std::max(ListBox1->ItemIndex() - 1, 0));
        Key = vcl::TKey::None;
        break;
    }
    default:
        break;
    }
}

void TFindbox::ListBox1DblClick(vcl::TObject*) {
    if (ListBox1->ItemIndex() >= 0) ShowMatch(static_cast<std::size_t>(ListBox1->ItemIndex()));
}

void TFindbox::ListBox1KeyDown(vcl::TObject* Sender, vcl::TKey& Key, vcl::TShiftState) {
    if (Key != vcl::TKey::Enter) return;
    ListBox1DblClick(Sender);
    Key = vcl::TKey::None;
}

void TFindbox::FormKeyDown(vcl::TObject*, vcl::TKey& Key, vcl::TShiftState Shift) {
    if (Key == vcl::TKey::Escape && Shift == vcl::ssNone) {
        Close();
        Key = vcl::TKey::None;
    }
}

void TFindbox::ShowResult(std::uint64_t request, dictionary::FindResult result) {
    // A result for an older text can arrive after the field has changed again, and it is dropped.
    if (request != newestRequest_) return;
    result_ = std::move(result);
    shownRequest_ = request;
    // No row counts as shown any more, so the next ShowNextMatch starts at row 0.
    shownRow_.reset();
    ListBox1->Items.BeginUpdate();
    ListBox1->Items.Clear();
    for (const dictionary::Match& match : result_.matches) ListBox1->Items.Add(dictionary::matchRow(match));
    ListBox1->Items.EndUpdate();
    Label1->SetCaption(Edit1->Text().empty() ? std::string(kEmptyTextStatus) : resultStatus(result_));
    if (std::exchange(showFirstWhenFound_, false) && !result_.matches.empty()) ShowMatch(0);
}

void TFindbox::ShowMatch(std::size_t row) {
    const dictionary::Match& match = result_.matches[row];
    shownRow_ = row;
    ListBox1->SetItemIndex(static_cast<int>(row));
    Mainbox->ShowSection(match.section);
    if (!Mainbox->Memo1->Visible()) return;
    // The entry's first line at the top, its headword selected.
    Mainbox->Memo1->SetSelStart(match.textOffset);
    Mainbox->Memo1->SetSelLength(match.headword.size());
    Mainbox->Memo1->SetTopLine(match.line);
}
