// Decoding the JPEG pictures held in the program, with libjpeg called directly.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <span>

class QPainter;

namespace vcl::qt {

// Decodes a JPEG picture held in memory at full size and in full colour.
// Returns a null image when the bytes are not a complete, valid JPEG;
// libjpeg's complaints never end the program.
QImage decodeJpeg(std::span<const unsigned char> bytes);

// Draws the part `area` (in picture coordinates) of a JPEG picture whose
// top-left corner lies at `origin`, decoding only the rows and columns the
// area needs, a band of rows at a time: the whole picture is never held
// decoded. Returns false, having drawn at most part of the area, when the
// bytes are not a valid JPEG.
bool paintJpeg(QPainter& painter, QPoint origin, QRect area, std::span<const unsigned char> bytes);

} // namespace vcl::qt
