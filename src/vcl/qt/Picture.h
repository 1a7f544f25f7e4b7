// An embedded picture as a picture control shows it. A JPEG is decoded while
// painting, only where the paint needs it, and never kept decoded; other
// pictures are decoded when first painted. A window never shown costs no
// decoding.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <string>
#include <string_view>

class QPainter;

namespace vcl::qt {

class Picture {
public:
    explicit Picture(std::string_view resource);
    // Draws the picture at its own size from the top-left corner of `place`;
    // the painter's clip cuts it off at the place's edges.
    void paint(QPainter& painter, QRect place) const;

private:
    std::string resource_;
    QByteArray jpeg_;
    // Its scale-2 companion, if it has one; both stay where the program image holds them.
    QByteArray jpegAt2x_;
    mutable QImage decoded_;
};

}  // namespace vcl::qt
