#pragma once
// The drawing primitives of every module's drawings. One call draws on the target picture
// PicDisegno, on the printer while StampaInCorso, writes the DXF entity while a DXF export
// replays the drawing (segments and texts only), appends the display-list record while a pass
// records, and widens the drawing extents (segments and texts only). They read the segment and
// the text from the drawing state (stato_disegno.h); coordinates are drawing units, Y upwards,
// drawn at (x, -y) — except the centres given to Cerchio and Arco, which their callers pass in
// view coordinates (Y already negated).
//
// Failures are the caller's: no picture set (error 5), no list open while a pass records
// (error 52), a palette index outside 0..15 (std::out_of_range), a value the surface refuses.
namespace dunor {

// The segment of the current coordinate set in ColoreDis. The width (1, or 2 for bars) is only
// recorded: the caller sets the picture's line width itself.
void Linea(double larghezza = 1);

// A dashed segment of dashes `tratto` long and gaps `spazio` long, each dash drawn by Linea
// (width 1, first coordinate set). On return X1, Y1, X2, Y2 hold the four coordinates. Dashes
// that could never reach the end (a value that is not finite, dash plus gap not above 0, an
// advance too small to move the coordinate) are error 5.
void LineaTratteggiata(double xa, double ya, double xb, double yb, double tratto, double spazio);

// A dash-dot line of unit `v` from (xa, ya) along the axis direction (ux, uy) (one of ±1, 0):
// a point (a segment `punto` long, 0 for a bare point), a gap v, a dash v, a gap v, and again;
// with `apre_con_spazio` the pattern opens with a gap before its first point. It ends as soon as
// a dash (or, with `anche_punti`, a point) ends `limite` or more beyond the start, and in any case
// once the pattern has run past it, whatever the unit. Each element is drawn by Linea (width 1,
// first coordinate set). A unit that is not a positive finite number, or a direction that is not
// an axis, is error 5. The number of elements drawn is given back.
int LineaTrattoPunto(double xa, double ya, int ux, int uy, double v, double punto, double limite,
                     bool apre_con_spazio = false, bool anche_punti = false);

// A circle; the centre (x, yv) in view coordinates. Filled as the picture's fill settings say.
void Cerchio(double x, double yv, double raggio, int colore);

// An arc counter-clockwise from `inizio` to `fine` [radians]; the centre in view coordinates.
// An angle of 2π or more is reduced once by 2π.
void Arco(double x, double yv, double raggio, int colore, double inizio, double fine);

// TestoDis at (XTesto, YTesto) with AltezzaTesto, AngoloTesto and ColoreTesto, in the strokes
// of the vector font; TestoDis is left without its leading blanks.
void Testo();

// Widening of the extents by a segment (view Y is -y); `margine` is added above the largest
// view Y when it passes YMaxDis.
void AllargaEstensioni(double xa, double ya, double xb, double yb, double margine);

}  // namespace dunor
