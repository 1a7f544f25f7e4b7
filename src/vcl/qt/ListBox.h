// The list box: a QListWidget of text rows, one selected, whose user's
// choices and double clicks reach its framework control.
#pragma once

#include "NativeWidget.h"

#include <QListWidget>

namespace vcl::qt {

class NativeListBox final : public NativeWidget<TNativeListBox, QListWidget> {
public:
    NativeListBox(TListBox& owner, std::string_view name, QWidget& parent);
    void SetText(std::string_view) override {}
    // With the list's drawing held until all are in: one layout and one paint.
    void AddItems(std::span<const AnsiString> rows) override;
    void ClearItems() override;
    void SetItemIndex(int index) override;
};

}  // namespace vcl::qt
