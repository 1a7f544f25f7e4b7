#include "FormDescription.h"

#include "JpegImage.h"

#include <QFile>
#include <QWidget>

namespace vcl {

QImage loadPicture(std::string_view resource) {
    QFile file(QString::fromUtf8(resource.data(), static_cast<qsizetype>(resource.size())));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const std::span<const unsigned char> data(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()));
    if (bytes.startsWith("\xFF\xD8")) return decodeJpeg(data);
    return QImage::fromData(bytes);
}

namespace {

void collectFocusChain(const TWinControl& parent, std::vector<QWidget*>& chain) {
    std::vector<const TWinControl*> windowed;
    for (const auto& child : parent.Controls())
        if (const auto* control = dynamic_cast<const TWinControl*>(child.get())) windowed.push_back(control);
    std::stable_sort(windowed.begin(), windowed.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (const TWinControl* control : windowed) {
        if (control->Handle()->focusPolicy() == Qt::NoFocus) collectFocusChain(*control, chain);
        else chain.push_back(control->Handle());
    }
}

}  // namespace

void applyTabOrder(TWinControl& root) {
    std::vector<QWidget*> chain;
    collectFocusChain(root, chain);
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace vcl
