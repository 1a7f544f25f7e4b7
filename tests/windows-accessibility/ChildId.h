// A child ID as Active Accessibility's calls take it.
#pragma once

#include <windows.h>

#include <oleauto.h>

inline VARIANT childId(long id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}
