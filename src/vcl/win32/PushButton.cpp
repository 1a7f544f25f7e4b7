#include "PushButton.h"

#include "../Buttons.h"

#include <algorithm>

namespace vcl::win32 {

NativeButton::NativeButton(TWinControl& owner, HWND parent, AccessibleNames& names)
    : NativeControl(owner, parent, names, L"BUTTON", BS_PUSHBUTTON) {}

NativePictureButton::NativePictureButton(TWinControl& owner, HWND parent, AccessibleNames& names)
    : NativeControl(owner, parent, names, L"BUTTON", BS_OWNERDRAW) {}

// The window goes before the glyph it shows.
NativePictureButton::~NativePictureButton() { destroyWindow(); }

void NativePictureButton::SetAccessibleName(std::string_view name) { SetWindowTextW(window(), toWide(name).c_str()); }

void NativePictureButton::SetGlyph(TPixelBuffer glyph, TPixelBuffer) {
    // Transparent pixels become black with no alpha: premultiplied.
    std::replace_if(glyph.Pixels.begin(), glyph.Pixels.end(), [](std::uint32_t pixel) { return (pixel >> 24) == 0; }, 0u);
    glyph_ = glyph.Empty() ? nullptr : bitmapOf(glyph);
    glyphWidth_ = glyph.Width;
    glyphHeight_ = glyph.Height;
    InvalidateRect(window(), nullptr, FALSE);
}

bool NativePictureButton::draw(const DRAWITEMSTRUCT& item) {
    RECT outline = item.rcItem;
    const bool held = item.itemState & ODS_SELECTED;
    const TButtonFace face =
        buttonFace(item.rcItem.right - item.rcItem.left, item.rcItem.bottom - item.rcItem.top, held, glyphWidth_, glyphHeight_);
    DrawFrameControl(item.hDC, &outline, DFC_BUTTON, DFCS_BUTTONPUSH | (held ? DFCS_PUSHED : 0));
    // Without a memory device context the face is drawn without its glyph.
    if (const HDC source = glyph_ ? CreateCompatibleDC(item.hDC) : nullptr) {
        const HGDIOBJ previous = SelectObject(source, glyph_.get());
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(item.hDC, face.Glyph.Left, face.Glyph.Top, glyphWidth_, glyphHeight_, source, 0, 0, glyphWidth_,
                   glyphHeight_, blend);
        SelectObject(source, previous);
        DeleteDC(source);
    }
    if (item.itemState & ODS_FOCUS) {
        const RECT focus{face.FocusFrame.Left, face.FocusFrame.Top, face.FocusFrame.Right(), face.FocusFrame.Bottom()};
        DrawFocusRect(item.hDC, &focus);
    }
    return true;
}

}  // namespace vcl::win32
