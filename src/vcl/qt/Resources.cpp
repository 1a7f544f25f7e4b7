#include "Resources.h"

#include "BitmapImage.h"
#include "JpegImage.h"

#include <QResource>

namespace vcl::qt {

QByteArray embeddedBytes(std::string_view resource) {
    return QResource(QString::fromUtf8(resource.data(), static_cast<qsizetype>(resource.size()))).uncompressedData();
}

bool isJpeg(const QByteArray& bytes) { return bytes.startsWith("\xFF\xD8"); }

QImage loadPicture(std::string_view resource) {
    const QByteArray bytes = embeddedBytes(resource);
    return isJpeg(bytes) ? decodeJpeg(unsignedBytes(bytes)) : decodeBitmap(unsignedBytes(bytes));
}

std::vector<QImage> loadIcon(std::string_view resource) { return decodeIcon(unsignedBytes(embeddedBytes(resource))); }

}  // namespace vcl::qt
