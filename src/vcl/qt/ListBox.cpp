#include "ListBox.h"

#include "../StdCtrls.h"

#include <QStringList>

namespace vcl::qt {

// Qt reports the rows it selects as asked too, which the control takes as
// no change.
NativeListBox::NativeListBox(TListBox& owner, std::string_view name, QWidget& parent)
    : NativeWidget(owner, std::make_unique<QListWidget>(&parent), name) {
    QListWidget& list = typed();
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setUniformItemSizes(true);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(&list, &QListWidget::currentRowChanged, &list, [&owner](int row) { owner.SelectionChanged(row); });
    QObject::connect(&list, &QListWidget::itemDoubleClicked, &list, [&owner] { owner.DoubleClicked(); });
}

void NativeListBox::AddItems(std::span<const AnsiString> rows) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(rows.size()));
    for (const AnsiString& row : rows) texts.append(toQString(row));
    QListWidget& list = typed();
    list.setUpdatesEnabled(false);
    list.addItems(texts);
    list.setUpdatesEnabled(true);
}

void NativeListBox::ClearItems() { typed().clear(); }

void NativeListBox::SetItemIndex(int index) {
    typed().setCurrentRow(index);
    if (QListWidgetItem* row = typed().item(index)) typed().scrollToItem(row);
}

}  // namespace vcl::qt
