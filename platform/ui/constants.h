#pragma once
// The constants of classic form code: colours, key codes, shift and mouse-button masks, scale
// modes, show and unload modes, message-box styles and answers. The system's code uses them by
// their classic names (vbYesNo, vbKeyReturn, vbChecked), so they keep those names here.
#include <cstdint>
#include <string>

namespace platform {

// A colour as the classic colour values hold it: 0x00BBGGRR, or a system colour 0x800000nn
// that the back end resolves to the desktop's own colour (the same type as the drawing surface's
// colours, which take no system colour: resolve_color gives the plain one).
using Color = std::uint32_t;

constexpr Color RGB(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

inline constexpr Color vbBlack = 0x000000;
inline constexpr Color vbWhite = 0xFFFFFF;
inline constexpr Color vbRed = 0x0000FF;
inline constexpr Color vbGreen = 0x00FF00;
inline constexpr Color vbBlue = 0xFF0000;
inline constexpr Color vbYellow = 0x00FFFF;
inline constexpr Color vbMagenta = 0xFF00FF;
inline constexpr Color vbCyan = 0xFFFF00;
inline constexpr Color vbHighlight = 0x8000000D;
inline constexpr Color vbWindowBackground = 0x80000005;
inline constexpr Color vbWindowText = 0x80000008;
inline constexpr Color vbButtonFace = 0x8000000F;
inline constexpr Color vbGrayText = 0x80000011;
inline constexpr Color vbButtonText = 0x80000012;
inline constexpr Color vbInfoBackground = 0x80000018;

constexpr bool is_system_color(Color c) { return (c & 0xFF000000u) == 0x80000000u; }
// The plain colour of a system colour on a standard desktop; a plain colour as it is.
Color resolve_color(Color c);


// Shift state and mouse buttons of key and mouse events.
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

// Key codes of KeyDown and KeyUp.
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyMenu = 18;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33;
inline constexpr int vbKeyPageDown = 34;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKey0 = 48;  // vbKey0 + n for the digit n
inline constexpr int vbKeyA = 65;  // vbKeyA + n for the n-th letter
inline constexpr int vbKeyNumpad0 = 96;
inline constexpr int vbKeyMultiply = 106;
inline constexpr int vbKeyAdd = 107;
inline constexpr int vbKeySubtract = 109;
inline constexpr int vbKeyDecimal = 110;
inline constexpr int vbKeyDivide = 111;
inline constexpr int vbKeyF1 = 112;  // vbKeyF1 + n - 1 for Fn
inline constexpr int vbKeyComma = 188;
inline constexpr int vbKeyMinus = 189;
inline constexpr int vbKeyPeriod = 190;

// Scale modes of forms and picture boxes.
inline constexpr int vbUser = 0;
inline constexpr int vbTwips = 1;
inline constexpr int vbPoints = 2;
inline constexpr int vbPixels = 3;
inline constexpr int vbCharacters = 4;
inline constexpr int vbInches = 5;
inline constexpr int vbMillimeters = 6;
inline constexpr int vbCentimeters = 7;
inline constexpr int TwipsPerPixel = 15;

// Form show modes, window states and unload modes.
inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;
inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;
inline constexpr int vbFormControlMenu = 0;  // the user closed the window
inline constexpr int vbFormCode = 1;         // Unload from code
inline constexpr int vbAppWindows = 2;
inline constexpr int vbAppTaskManager = 3;
inline constexpr int vbFormMDIForm = 4;      // the MDI frame is closing

// Check-box values.
inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

// Text alignment and docking of bars and picture boxes to an edge of their container.
inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;
inline constexpr int vbAlignNone = 0;
inline constexpr int vbAlignTop = 1;
inline constexpr int vbAlignBottom = 2;
inline constexpr int vbAlignLeft = 3;
inline constexpr int vbAlignRight = 4;

// Mouse pointers.
inline constexpr int vbDefault = 0;
inline constexpr int vbArrow = 1;
inline constexpr int vbCrosshair = 2;
inline constexpr int vbHourglass = 11;

// Message-box styles: one button set + one icon + one default button.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

// Message-box answers.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

}  // namespace platform
