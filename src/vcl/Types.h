// The framework's base object, and the plain value types its controls share.
#pragma once

#include <cstddef>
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
    clBtnHighlight = 0xFF000003,
    clBtnShadow = 0xFF000004,
    // The ground of fields and lists.
    clWindow = 0xFF000005,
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

// A rectangle: a control's place in its parent, or any area in pixels.
struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
    constexpr bool Empty() const { return Width <= 0 || Height <= 0; }
    constexpr bool Contains(int x, int y) const { return x >= Left && x < Right() && y >= Top && y < Bottom(); }
    bool operator==(const TBounds&) const = default;
};

// The part two rectangles share; empty when they do not meet.
constexpr TBounds intersection(const TBounds& a, const TBounds& b) {
    const int left = a.Left > b.Left ? a.Left : b.Left;
    const int top = a.Top > b.Top ? a.Top : b.Top;
    const int right = a.Right() < b.Right() ? a.Right() : b.Right();
    const int bottom = a.Bottom() < b.Bottom() ? a.Bottom() : b.Bottom();
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

struct TPoint {
    int X = 0;
    int Y = 0;
};

// A place in a text box's text: its line, and the bytes before it on that line.
struct TTextPosition {
    std::size_t Line = 0;
    std::size_t Column = 0;
    bool operator==(const TTextPosition&) const = default;
};

// What a text box has selected: from Start up to End, never before it.
struct TTextSelection {
    TTextPosition Start;
    TTextPosition End;
    bool operator==(const TTextSelection&) const = default;
};

enum TShiftState : unsigned {
    ssNone = 0,
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssMeta = 64,
    ssAltGr = 128,
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The keys the framework or a program's key handlers name; the platform
// handles the rest. A letter key is named by its Latin letter whatever the
// keyboard layout, as Ctrl+F is the same key on a Russian keyboard. None is no
// key at all: a key handler that has used a key sets it so, and the key goes
// no further.
enum class TKey {
    None,
    Other,
    Enter,
    Escape,
    Left,
    Up,
    Right,
    Down,
    Tab,
    F3,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};

// The letter key of a capital Latin letter.
constexpr TKey letterKey(char capital) { return static_cast<TKey>(capital); }

// Why a control takes the keyboard focus: Tab or an arrow forward, Shift+Tab
// or an arrow back, or its window coming to the front again.
enum class TFocusReason { Forward, Backward, Activation };

enum class TCloseAction { caNone, caHide, caMinimize };

enum class TBorderStyle { bsSingle, bsNone };

enum class TPosition { poDesigned, poScreenCenter, poMainFormCenter };

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

}  // namespace vcl
