#pragma once
// What the automatic bar layouts of the beams (the continuous beam, the inverted foundation
// beam) share: the groups of a designed bar text, the rows the bar families are laid on, the
// stirrup count of a block, the cut length of a stirrup, the column of a zone code and the
// offset between the editor's and the analysis' abscissas.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace dunor {

// One group of a bar text: "3ø16" → 3, 16. False for a text without the diameter sign.
bool LeggiGruppo(std::string_view testo, int& numero, int& diametro);
// The groups of a text, split at its first "+" (at most two); 0 for an empty text.
int GruppiFerri(std::string_view testo, std::string gruppi[2]);

// Int(v) brought toward zero to a multiple of 5 (Int(v) less Int(v) Mod 5).
double MultiploCinque(double v);

// The eight bar rows of an editor frame: row 0 = MultiploCinque(y_alto) − 10, the bottom
// MultiploCinque(y_basso) + 10, t = bottom − row 0, and row k = row k−1 + MultiploCinque(q[k−1] t).
std::array<double, 8> RigheFerriTrave(double y_alto, double y_basso, const std::array<double, 7>& q);

// The stirrup count of a block `lunghezza` long at spacing `passo`: the whole part of the ratio
// plus one, one for a spacing of 0 or less.
int NumeroStaffe(double lunghezza, double passo);

// Cut length of one stirrup and, of an inverted-T or T section (tipo_sezione 2), of its flange
// stirrup, with hook `gancio`, stirrup height h, web b, flange B and flange height t (both less
// twice the cover c inside), total height H. False when the leg count is neither 2 nor 4 (both
// left unset). A rectangle with four legs measures its width on B.
struct LunghezzeStaffa {
    double staffa = 0;
    bool con_ala = false;
    double ala = 0;
};
bool LunghezzaTaglioStaffa(int tipo_sezione, int bracci, double gancio, double h, double b, double B,
                           double t, double H, double c, LunghezzeStaffa& out);

// The column of an "A…" zone code ("A12S" → 12); 0 for any other code.
int AppoggioDaCodice(std::string_view codice);

// Offset of the editor's abscissas from the analysis': XA[1] − XI[1] (0 while either is unset).
double DeltaAscisse(const std::vector<double>& XA, const std::vector<double>& XI);

}  // namespace dunor

namespace dunor {

struct StatoArmature;

// The bar and stirrup-block kinds of the beams' editors.
inline constexpr const char* kTipiFerro[] = {"dir_inf", "dir_sup", "pie_inf", "pie_sup", "sup_inf",
                                             "inf_sup", "mol_sin", "mol_des", "dir_par"};
inline constexpr const char* kTipiBlocco[] = {"sinistra", "centro", "destra", "unico"};
bool TipoBlocco(std::string_view tipo);
bool TipoFerroBarra(std::string_view tipo);

// End codes and shifts (EstremoSin, EstremoDes, DeltaXSin, DeltaYSin, DeltaXDes, DeltaYDes) of a
// straight or bent bar ("dir_inf", "dir_sup", "pie_inf", "pie_sup", "inf_sup", "sup_inf") by the
// end-shape option 1 … 4, A the end bend length; false for another kind or option.
struct EstremiFerro {
    double es, ed, dxs, dys, dxd, dyd;
};
bool EstremiFerroTrave(std::string_view tipo, int opzione, double A, EstremiFerro& r);

// The text written in a label for a whole number of centimetres, millimetres or stirrups.
std::string TestoNumero(double v);

// A beam's derived values of row i, brought up to date from its geometry before it is drawn: of a
// bar kind the polyline length (of "dir_par" X2 − X1), the total length (anchorages and end legs
// by their codes; "dir_par" its signed Y shifts) into `lunghezza` when given, and the label; of a
// block kind Lbloc, its stirrup count and label, a "centro" block lying between x_primo and
// x_ultimo (the first and the last column) counting one stirrup less. Any other kind changes
// nothing.
void AggiornaValoriTrave(StatoArmature& a, std::string_view tipo, int i, double x_primo, double x_ultimo,
                         double* lunghezza = nullptr);

}  // namespace dunor
