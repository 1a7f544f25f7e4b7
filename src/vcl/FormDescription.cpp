#include "FormDescription.h"

#include "JpegImage.h"

#include <QFile>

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

}  // namespace vcl
