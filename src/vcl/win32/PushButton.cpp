/*
 * Two kinds of BUTTON: a plain push button that Windows draws, and an owner-drawn one that paints
 * its own pushed or raised frame, glyph and focus frame. Its glyphs become premultiplied bitmaps
 * when set, at scale 1 and at 2x, and draw answers the DRAWITEMSTRUCT that reaches it through the
 * parent.
 */
#include "PushButton.h"

#include "../Buttons.h"
#include "../Graphics.h"

#include <algorithm>

namespace vcl::win32 {

NativeButton::NativeButton(TWinControl& owner, HWND parent)
    : NativeControl(owner, parent, L"BUTTON", BS_PUSHBUTTON) {}

NativePictureButton::NativePictureButton(TWinControl& owner, HWND parent)
    : NativeControl(owner, parent, L"BUTTON", BS_OWNERDRAW) {}

// The window goes before the glyph it shows.
NativePictureButton::~NativePictureButton() { destroyWindow(); }

// The face never draws the window's text, so the text serves only as the accessible name.
void NativePictureButton::SetAccessibleName(std::string_view name) { SetWindowTextW(window(), toWide(name).c_str()); }

NativePictureButton::Glyph NativePictureButton::glyphOf(TPixelBuffer pixels) {
    // Transparent pixels become black with no alpha: premultiplied.
    std::replace_if(pixels.Pixels.begin(), pixels.Pixels.end(), [](std::uint32_t pixel) { return (pixel >> 24) == 0; }, 0u);
    // An empty buffer gives no bitmap, and draw then shows no glyph.
    return {pixels.Empty() ? nullptr : bitmapOf(pixels), pixels.Width, pixels.Height};
}

void NativePictureButton::SetGlyph(TPixelBuffer glyph, TPixelBuffer glyphAt2x) {
    glyph_ = glyphOf(std::move(glyph));
    glyphAt2x_ = glyphOf(std::move(glyphAt2x));
    InvalidateRect(window(), nullptr, FALSE);
}

bool NativePictureButton::draw(const DRAWITEMSTRUCT& item) {
    RECT outline = item.rcItem;
    const bool held = item.itemState & ODS_SELECTED;
    // The face is laid out in logical pixels, by the scale-1 glyph's size.
    const double scale = scaleOf(window());
    const TButtonFace face = buttonFace(toLogical(item.rcItem.right - item.rcItem.left, scale),
                                        toLogical(item.rcItem.bottom - item.rcItem.top, scale), held, glyph_.width,
                                        glyph_.height);
    DrawFrameControl(item.hDC, &outline, DFC_BUTTON, DFCS_BUTTONPUSH | (held ? DFCS_PUSHED : 0));
    // The 2x picture is used only when one was given and wantsPictureAt2x accepts the scale.
    const Glyph& shown = glyphAt2x_.bitmap && wantsPictureAt2x(scale) ? glyphAt2x_ : glyph_;
    // Without a memory device context the face is drawn without its glyph.
    if (const HDC source = shown.bitmap ? CreateCompatibleDC(item.hDC) : nullptr) {
        const HGDIOBJ previous = SelectObject(source, shown.bitmap.get());
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        const RECT place = toDevice(face.Glyph, scale);
        AlphaBlend(item.hDC, place.left, place.top, place.right - place.left, place.bottom - place.top, source, 0, 0,
                   shown.width, shown.height, blend);
        // The bitmap is taken back out of the context before the context is deleted.
        SelectObject(source, previous);
        DeleteDC(source);
    }
    if (item.itemState & ODS_FOCUS) {
        const RECT focus = toDevice(face.FocusFrame, scale);
        DrawFocusRect(item.hDC, &focus);
    }
    // True tells the parent that the button drew itself.
    return true;
}

}  // namespace vcl::win32
