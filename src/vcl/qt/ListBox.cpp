#include "ListBox.h"

#include "../StdCtrls.h"

#include <QStringList>

namespace vcl::qt {

// The selection, not the current row: Qt makes the first row current, but
// not selected, when an empty choice takes the focus. Qt reports the rows it
// selects as asked too, which the control takes as no change.
NativeListBox::NativeListBox(TListBox& owner, std::string_view name, QWidget& parent)
    : NativeWidget(owner, std::make_unique<QListWidget>(&parent), name) {
    QListWidget& list = typed();
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setUniformItemSizes(true);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(&list, &QListWidget::itemSelectionChanged, &list, [&owner, &list] {
        const QList<QListWidgetItem*> selected = list.selectedItems();
        owner.SelectionChanged(selected.isEmpty() ? -1 : list.row(selected.front()));
    });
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
