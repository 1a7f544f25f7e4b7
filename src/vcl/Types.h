// The framework's base object, and the plain value types its controls share.
#pragma once

#include <cstdint>
#include <string_view>

namespace vcl {

// The base of every framework object: objects have identity, so none is copied.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A colour as 0xRRGGBB, or one of the desktop's system colours.
enum TColor : std::uint32_t {
    clBlack = 0x000000,
    clYellow = 0xFFFF00,
    clWhite = 0xFFFFFF,
    clBlue = 0x0000FF,
    clRed = 0xFF0000,
    clBtnFace = 0xFF000001,
    clWindowText = 0xFF000002,
};

// A font by its family name; Size is the letters' height in pixels, without
// internal leading.
struct TFont {
    std::string_view Name = "MS Sans Serif";
    int Size = 11;
    bool Bold = false;
    bool Italic = false;
    TColor Color = clWindowText;
};

// Size limits; 0 leaves that side unlimited.
struct TSizeConstraints {
    int MinWidth = 0;
    int MaxWidth = 0;
    int MinHeight = 0;
    int MaxHeight = 0;
};

// The edges of the parent's client area from which a control keeps its distance.
enum TAnchors : unsigned {
    akLeft = 1,
    akTop = 2,
    akRight = 4,
    akBottom = 8,
};
constexpr TAnchors operator|(TAnchors a, TAnchors b) { return TAnchors(unsigned(a) | unsigned(b)); }

enum class TAlign { alNone, alClient };

struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

enum TShiftState : unsigned {
    ssNone = 0,
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
};

enum class TCloseAction { caNone, caHide, caMinimize };

enum class TBorderStyle { bsSingle, bsNone };

enum class TPosition { poDesigned, poScreenCenter, poMainFormCenter };

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

}  // namespace vcl
