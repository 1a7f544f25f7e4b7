// Painting a surface: its colour and a panel's bevel, then the drawn controls
// in creation order, each clipped to its place, leaving out what opaque
// controls drawn later hide; and how a label lays out its text.
#include "FrameworkFixture.h"

#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

#include <sstream>

namespace {

using vcl::TBounds;

// Formats a rectangle as "left,top widthxheight". For example, {0, 0, 100, 50} becomes "0,0
// 100x50". Every expected journal entry below is built in this form.
std::string describe(const TBounds& r) {
    std::ostringstream text;
    text << r.Left << ',' << r.Top << ' ' << r.Width << 'x' << r.Height;
    return text.str();
}

// Journals what is drawn; every character is 10 pixels wide.
class RecordingCanvas final : public vcl::TCanvas {
public:
    // The colour is written in hex with no leading zeros. So clBlack journals as "#0", the red
    // label as "#ff0000" and the blue one as "#ff".
    void FillRect(const TBounds& rect, vcl::TColor color) override {
        std::ostringstream text;
        text << "fill " << describe(rect) << " #" << std::hex << unsigned(color);
        drawn.push_back(text.str());
    }
    // Only the rectangle, the text and the two format flags are journalled; the font is ignored.
    void DrawText(const TBounds& rect, std::string_view text, const vcl::TFont&, vcl::TTextFormat format) override {
        drawn.push_back("text " + describe(rect) + " '" + std::string(text) + "'" + (format.Centred ? " centred" : "") +
                        (format.WordWrap ? " wrapped" : ""));
    }
    // A fixed 10 pixels a character makes the label layout checkable: "abc" is 30 wide and
    // "abcdefghij" is 100.
    int TextWidth(std::string_view text, const vcl::TFont&) override { return 10 * static_cast<int>(text.size()); }
    void DrawPixels(const vcl::TPixelBuffer&, const TBounds&, const vcl::TRectF&) override {}
    double PixelRatio() const override { return 1; }
    // The reported clip is larger than every surface painted here.
    TBounds ClipBounds() const override { return {0, 0, 1000, 1000}; }
    // Clips are journalled too, so a test can see each control's drawing bracketed by "clip" and
    // "unclip".
    void PushClip(const TBounds& rect) override { drawn.push_back("clip " + describe(rect)); }
    void PopClip() override { drawn.push_back("unclip"); }

    // Every drawing call is appended here in the order it was made.
    std::vector<std::string> drawn;
};

class PaintTest : public FrameworkTest {
protected:
    // The form is 100x60 and black. Under is created first and covers 0,0 100x50. Over is created
    // second and covers 0,0 50x50, so it is drawn later, above Under's left half.
    void SetUp() override {
        application.CreateForm(form);
        form->SetClientSize(100, 60);
        form->SetColor(vcl::clBlack);
        under = label("Under", {0, 0, 100, 50}, vcl::clRed);
        over = label("Over", {0, 0, 50, 50}, vcl::clBlue);
    }

    vcl::TLabel* label(std::string_view name, TBounds bounds, vcl::TColor color) {
        auto* made = form->Add<vcl::TLabel>(name);
        made->SetBounds(bounds);
        made->SetColor(color);
        return made;
    }

    // Paints the surface's dirty rectangles onto a fresh recording canvas and returns what was
    // drawn.
    std::vector<std::string> paint(const vcl::TWinControl& surface, std::vector<TBounds> dirty) {
        RecordingCanvas canvas;
        surface.PaintSurface(canvas, dirty);
        return canvas.drawn;
    }

    MainForm* form = nullptr;
    vcl::TLabel* under = nullptr;
    vcl::TLabel* over = nullptr;
};

// With the whole form dirty, the surface colour is filled first. Then Under and Over follow, each
// filled inside a clip of its own bounds.
TEST_F(PaintTest, DrawnControlsPaintInCreationOrderEachClippedToItsPlace) {
    EXPECT_EQ(paint(*form, {{0, 0, 100, 60}}),
              (std::vector<std::string>{"fill 0,0 100x60 #0", "clip 0,0 100x50", "fill 0,0 100x50 #ff0000", "unclip",
                                        "clip 0,0 50x50", "fill 0,0 50x50 #ff", "unclip"}));
}

// Each case tells whether Under's fill shows. {10,10,5,5} lies wholly inside Over (x and y 0..49),
// so Under is skipped. {40,10,20,5} reaches x 59, past Over's right edge at 49, so Under is
// painted. {0,52,100,8} starts below Under's last row at 49.
TEST_F(PaintTest, AControlIsLeftOutWhereOpaqueControlsDrawnLaterHideAllThePaintNeeds) {
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::vector<TBounds> dirty;
        bool underPainted;
    } cases[] = {
        {"wholly under Over", [] {}, {{10, 10, 5, 5}}, false},
        {"partly beside Over", [] {}, {{40, 10, 20, 5}}, true},
        {"two parts, both under Over", [] {}, {{0, 0, 10, 10}, {30, 30, 10, 10}}, false},
        {"Over transparent", [this] { over->SetTransparent(true); }, {{10, 10, 5, 5}}, true},
        {"Over hidden", [this] { over->SetVisible(false); }, {{10, 10, 5, 5}}, true},
        {"the paint misses Under", [] {}, {{0, 52, 100, 8}}, false},
    };
    for (const auto& c : cases) {
        // The form and both labels are rebuilt, so one case's transparent or hidden Over does not
        // carry into the next.
        SetUp();
        c.arrange();
        const std::vector<std::string> drawn = paint(*form, c.dirty);
        // Only Under is filled red over 0,0 100x50, so this entry marks Under as painted.
        const bool underPainted = std::find(drawn.begin(), drawn.end(), "fill 0,0 100x50 #ff0000") != drawn.end();
        EXPECT_EQ(underPainted, c.underPainted) << c.name;
    }
}

// The colour fill comes first. Then come the top and left lines, in one colour, and the bottom and
// right lines, in another, each 1 pixel thick. For 10x8, the top is 9x1, the left is 1x7, the
// bottom is 10x1 at row 7 and the right is 1x8 at column 9.
TEST_F(PaintTest, APanelPaintsItsRaisedBevelOverItsColour) {
    auto* panel = form->Add<vcl::TPanel>("Panel", 1);
    panel->SetBounds({0, 0, 10, 8});
    panel->SetColor(vcl::clBtnFace);
    EXPECT_EQ(paint(*panel, {{0, 0, 10, 8}}),
              (std::vector<std::string>{"fill 0,0 10x8 #ff000001", "fill 0,0 9x1 #ff000003", "fill 0,0 1x7 #ff000003",
                                        "fill 0,7 10x1 #ff000004", "fill 9,0 1x8 #ff000004"}));
}

// Under is hidden and Over is transparent, so no label fill is journalled. Over spans x 10..59.
// "abc" (30 wide) is centred at 10 + (50 - 30) / 2 = 20. "abcdefghij" (100 wide) starts at 10 +
// (50 - 100) / 2 = -15. With word wrap, the label's own rectangle goes to the canvas with the
// centred and wrapped flags.
TEST_F(PaintTest, ALabelCentresItsTextAndCutsALongLineAtBothEnds) {
    under->SetVisible(false);
    over->SetBounds({10, 0, 50, 20});
    over->SetTransparent(true);
    const auto textOf = [this] {
        const std::vector<std::string> drawn = paint(*form, {{0, 0, 100, 60}});
        // Entries 0 and 1 are the surface fill and Over's clip, so entry 2 is the text. Fewer
        // entries give an empty string.
        return drawn.size() > 2 ? drawn[2] : std::string();
    };
    over->SetCaption("abc");
    EXPECT_EQ(textOf(), "text 20,0 30x20 'abc'");
    over->SetCaption("abcdefghij");
    EXPECT_EQ(textOf(), "text -15,0 100x20 'abcdefghij'") << "wider than the label: centred, cut by the clip";
    over->SetWordWrap(true);
    EXPECT_EQ(textOf(), "text 10,0 50x20 'abcdefghij' centred wrapped");
}

}  // namespace
