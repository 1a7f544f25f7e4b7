#include "FormDescription.h"

#include "JpegImage.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace vcl {

QImage loadPicture(std::string_view resource) {
    QFile file(QString::fromUtf8(resource.data(), static_cast<qsizetype>(resource.size())));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const std::span<const unsigned char> data(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()));
    if (bytes.startsWith("\xFF\xD8")) return decodeJpeg(data);
    // Read as the format its name's extension gives, without asking every
    // image plugin whether it knows the bytes, which would load them all.
    const std::string_view extension = resource.substr(resource.rfind('.') + 1);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QByteArray(extension.data(), static_cast<qsizetype>(extension.size())));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace vcl
