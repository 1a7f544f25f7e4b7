// Pictures embedded in the program.
#pragma once

#include <QByteArray>
#include <QImage>
#include <span>
#include <string_view>
#include <vector>

namespace vcl::qt {

// The bytes of an embedded file; empty when there is none of that name.
// Resources stored uncompressed are not copied: the bytes stay where the
// program image holds them.
QByteArray embeddedBytes(std::string_view resource);

bool isJpeg(const QByteArray& bytes);

inline std::span<const unsigned char> unsignedBytes(const QByteArray& bytes) {
    return {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// An embedded JPEG or Windows bitmap; a null image for anything else.
QImage loadPicture(std::string_view resource);

// The pictures of an embedded Windows icon, one per size, with those of its
// scale-2 companion in the sizes the icon lacks.
std::vector<QImage> loadIcon(std::string_view resource);

}  // namespace vcl::qt
