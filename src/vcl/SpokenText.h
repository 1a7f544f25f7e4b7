// A shown text as a speech synthesiser should get it.
#pragma once

#include "Cp1251.h"

namespace vcl {

// Letter-spaced words ("С д е л а н о   в   Р о с с и и": one space between
// letters, three between words) closed up into words, so that they are not
// spelt out letter by letter; every run of spaces becomes one, and none lead
// or trail. A run of fewer than three single letters stays as it is, so that
// a one-letter word keeps its space ("Я и ты").
AnsiString spokenText(std::string_view shown);

}  // namespace vcl
