#pragma once
// The section window's clockwise ordering of the section polygon, and the import of an outline
// from a DXF file: what the shared section routines and the main window use of the window before
// the window itself exists.
namespace dunor {

// Puts the section polygon (XPoligono, YPoligono, 1 … NumVerticiPoligono) in clockwise order
// and renumbers it from a fixed starting vertex:
//   1. the area ½ Σ Y(i)·(X(i+1) − X(i−1)), taken cyclically;
//   2. when negative (counter-clockwise), vertices 2 … N are reversed, vertex 1 stays;
//   3. the outline is copied into XProfilo, YProfilo;
//   4. the starting vertex is the one farthest from the centroid (XBaricentroSez,
//      YBaricentroSez), distances compared to four decimals, the first of equal ones winning;
//      vertex 2 for the corrugated sheets "1H53", "2H40R", "4H95", "AS65R", "A75/P570";
//   5. the vertices are renumbered cyclically so that it becomes vertex 1.
// Returns the area of step 1, negative when the outline came counter-clockwise (the window keeps
// it). Error 9 when the count exceeds the arrays.
double SensoOrario();

// The import command of the section window: reads the file named in PercorsoDXFImport
// (LeggiFileDXF), chains it (OrdinaVerticiSezione) and drops a last vertex equal to the first.
// True when the polygon is the new outline and the section must be redrawn; false, with
// ErroreDXF and "File DXF non valido." in ImportazioneDXF and the user's section as it was,
// otherwise. A missing file raises the runtime's error for the command's handler.
bool ImportaSezioneDXF();

}  // namespace dunor
