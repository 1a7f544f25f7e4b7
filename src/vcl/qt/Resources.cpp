#include "Resources.h"

#include "BitmapImage.h"
#include "JpegImage.h"
#include "ScaledPicture.h"

#include <QResource>
#include <algorithm>

namespace vcl::qt {

QByteArray embeddedBytes(std::string_view resource) {
    return QResource(QString::fromUtf8(resource.data(), static_cast<qsizetype>(resource.size()))).uncompressedData();
}

bool isJpeg(const QByteArray& bytes) { return bytes.startsWith("\xFF\xD8"); }

QImage loadPicture(std::string_view resource) {
    const QByteArray bytes = embeddedBytes(resource);
    return isJpeg(bytes) ? decodeJpeg(unsignedBytes(bytes)) : decodeBitmap(unsignedBytes(bytes));
}

std::vector<QImage> loadIcon(std::string_view resource) {
    std::vector<QImage> pictures = decodeIcon(unsignedBytes(embeddedBytes(resource)));
    // The scale-2 companion adds the larger sizes that dense screens and
    // task switchers ask for; where both have a size, the icon's own stays.
    for (QImage& larger : decodeIcon(unsignedBytes(embeddedBytes(resourceAt2x(resource))))) {
        const bool known = std::any_of(pictures.begin(), pictures.end(), [&](const QImage& p) { return p.size() == larger.size(); });
        if (!known) pictures.push_back(std::move(larger));
    }
    return pictures;
}

}  // namespace vcl::qt
