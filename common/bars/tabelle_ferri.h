#pragma once
// The bar tables of the reinforcement editors: Ferri (longitudinal bars) and Staffe (stirrup
// blocks), one record each of parallel arrays indexed by row, the diameter tables of the bar
// design, and the selection that the picker, the editors and the popup menus share. One module is
// open at a time, so one pair of tables serves all of them.
//
//   rows       0 … capacity; rows in use 1 … NumFerri (1 … NumStaffe); row 0 is scratch
//   vertices   Ferri.XVertice(row, 1 … 6, or 8 in the wall and footings)
//              Ferri.XSezioneFerro(row, 0 … 20), Staffe.XVerticeBlocco(row, 1 … 4)
//
// Coordinates in cm, X to the right and Y upwards (the painter draws (x, -y)). Diameters whole
// mm. Line colours are palette indexes 0 … 15, text colours 0x00BBGGRR values held in doubles.
// Every access is checked: a row or vertex outside the dimensioned bounds is error 9.
#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/checked.h"
#include "runtime/text.h"
#include "common/stato.h"

namespace dunor {

// A text of fixed length n: padded with blanks on the right and cut at n characters on every
// assignment, as the tables' String * n members are. Compare it trimmed.
template <std::size_t N>
class TestoFisso {
public:
    TestoFisso() : s_(N, ' ') {}
    TestoFisso(std::string_view v) : s_(rt::fixed_width(v, N)) {}  // NOLINT: assigned like a text
    TestoFisso(const char* v) : TestoFisso(std::string_view(v)) {}
    TestoFisso(const std::string& v) : TestoFisso(std::string_view(v)) {}
    const std::string& str() const { return s_; }
    operator std::string_view() const { return s_; }
    bool operator==(const TestoFisso&) const = default;

private:
    std::string s_;
};

// A Boolean member: a plain bool in a struct, so that the checked arrays can hand out a reference.
struct Booleano {
    bool v = false;
    Booleano() = default;
    Booleano(bool b) : v(b) {}  // NOLINT: assigned like a bool
    operator bool() const { return v; }
    bool operator==(const Booleano&) const = default;
};

// Bar kinds ("dir_inf", "mol_sin" …) and descriptions are 15 and 30 characters long.
using Testo15 = TestoFisso<15>;
using Testo30 = TestoFisso<30>;

struct FerriLongTab {
    rt::Array<Testo15> TipoFerro;
    rt::Array2<double> XSezioneFerro, YSezioneFerro;  // (bar, 0 … 20); Y 999 marks a free slot
    rt::Array<int> NumPosizione;                      // the row itself; the picker reads it
    rt::Array<Testo30> TestoFerro;                    // "3ø16   L=350"
    rt::Array<Testo30> EtichettaFe1, EtichettaFe2;    // the wall's starter-bar count labels
    rt::Array<double> XEtichettaFi, YEtichettaFi;     // top left corner of TestoFerro
    rt::Array<double> XEtichettaFe1, YEtichettaFe1, XEtichettaFe2, YEtichettaFe2;
    rt::Array<double> XEtichettaPos, YEtichettaPos;   // "Pos." and the number
    rt::Array<int> NumVertici;
    rt::Array2<double> XVertice, YVertice;            // (bar, 1 … vertex bound)
    rt::Array<double> RiservaFerro1, RiservaFerro2, RiservaFerro3;
    rt::Array<double> YFineUncinoDes;
    rt::Array<int> SpessoreLinea;                     // pixels on the picture
    rt::Array<double> ColoreFerro;                    // palette index
    rt::Array<Testo30> FontPosNome, FontFiNome, FontQuoNome;
    rt::Array<float> FontPosDim, FontFiDim, FontQuoDim;  // points; text heights on the sheet
    rt::Array<Booleano> FontPosGrassetto, FontFiGrassetto, FontQuoGrassetto;
    rt::Array<Booleano> FontPosCorsivo, FontFiCorsivo, FontQuoCorsivo;
    rt::Array<Booleano> FontPosSottolineato, FontFiSottolineato, FontQuoSottolineato;
    rt::Array<double> FontPosColore, FontFiColore, FontQuoColore;
    rt::Array<int> NumFerriGruppo;
    rt::Array<int> Diametro;                          // [mm]
    rt::Array<int> StatoFerro;
    rt::Array<double> LunghezzaFerro;                 // sum of the polyline's segments [cm]
    rt::Array<double> LancSin, LancDes;               // straight anchorages [cm]
    rt::Array<double> EstremoSin, EstremoDes;         // end-leg shape codes (180, 900 …; 0, 90180 …)
    rt::Array<double> DeltaXSin, DeltaXDes, DeltaYSin, DeltaYDes;  // end-leg extents [cm]
    rt::Array<double> RiservaFerro4, RiservaFerro5, RiservaFerro6;
    rt::Array<Testo30> DescrizioneFerro;              // row 0: "1" or "2", a starter label picked
    rt::Array<int> MostraPos, MostraIndicatore, MostraNumFe, MostraLtot, MostraQuote;  // 1 shows

    // Dimensions every member at once: rows 0 … righe, vertices 1 … vertici, and clears them.
    void Dimensiona(int righe, int vertici);
    // The last row and the last vertex the members were dimensioned with (-1 and 0 before).
    int Capacita() const { return static_cast<int>(TipoFerro.ubound()); }
    int VerticiMax() const { return static_cast<int>(XVertice.ubound(2)); }

    // Every member of row `da` into row `a`.
    void CopiaRiga(int da, int a);
    // Every member of row `da` of `sorgente`, a table dimensioned alike (a copy of this one), into
    // row `a`: a reordering that must hold no row beyond the table's bars reads from the copy.
    void CopiaRigaDa(const FerriLongTab& sorgente, int da, int a);

    // Calls f on every member, in declaration order (rt::Array or rt::Array2).
    template <class F>
    void per_ogni_membro(F&& f);
};

struct StaffeTab {
    rt::Array<Testo15> TipoBlocco;                   // "unico", "sinistra", "centro", "destra"
    rt::Array<int> NumPosizioneBlocco;               // the row itself; the picker reads it
    rt::Array<Testo30> TestoBlocco;
    rt::Array<double> XEtichettaBlocco, YEtichettaBlocco;
    rt::Array<double> XEtichettaPosBlocco, YEtichettaPosBlocco;
    rt::Array<int> NumVerticiBlocco;                 // 4
    rt::Array2<double> XVerticeBlocco, YVerticeBlocco;  // (block, 1 … 4); corner 1 the origin
    rt::Array<int> ColoreStaffe, SpessoreStaffe, ColoreContornoBlocco;
    rt::Array<int> FiBloc;                           // [mm]
    rt::Array<double> PasBloc;                       // [cm]
    rt::Array<int> BracBloc;                         // legs
    rt::Array<double> Lbloc, DistPrimaStaffa, QuotaBlocco, LancStaf;  // [cm]
    rt::Array<double> LunghezzaStaffa, LunghezzaStaffaInterna;        // [cm]
    rt::Array<double> AltezzaBlocco;                 // height of the block's stirrups [cm]
    rt::Array<double> LunghezzaStaffaAla;            // cut length of a T section's flange stirrup [cm]
    rt::Array<int> ChiusuraStaf;                     // 135, 180 or 90
    rt::Array<Testo30> NotaBlocco;
    rt::Array<Testo30> FontPosNomeBlocco, FontFiNomeBlocco, FontQuoNomeBlocco, FontStafNome;
    rt::Array<float> FontPosDimBlocco, FontFiDimBlocco, FontQuoDimBlocco, FontStafDim;
    rt::Array<Booleano> FontPosGrassettoBlocco, FontFiGrassettoBlocco, FontQuoGrassettoBlocco,
        FontStafGrassetto;
    rt::Array<Booleano> FontPosCorsivoBlocco, FontFiCorsivoBlocco, FontQuoCorsivoBlocco, FontStafCorsivo;
    rt::Array<Booleano> FontPosSottolineatoBlocco, FontFiSottolineatoBlocco, FontQuoSottolineatoBlocco,
        FontStafSottolineato;
    rt::Array<double> FontPosColoreBlocco, FontFiColoreBlocco, FontQuoColoreBlocco, FontStafColore;
    rt::Array<int> MostraPosStaf, MostraNumSt, MostraLstaf, MostraQuoteStaf;

    // Rows 0 … righe, corners 1 … 4, every member cleared.
    void Dimensiona(int righe);
    int Capacita() const { return static_cast<int>(TipoBlocco.ubound()); }
    void CopiaRiga(int da, int a);

    template <class F>
    void per_ogni_membro(F&& f);
};

// Per whole-centimetre abscissa of the drawn element: the effective depth and the stirrup text
// ("ø8/20") the re-checks find.
struct SezioniVerificaTab {
    rt::Array<double> AltezzaUtileX;
    rt::Array<std::string> TestoStaffeX;
    // Filled by the re-check of the bars as placed, over the abscissas of the bar records:
    // the areas of the top, bottom and side bars (both faces) crossing x [cm²], the stirrup
    // area per cm of beam [cm²/cm], and the crossing bars as texts ("2ø16+1ø12", in record order).
    rt::Array<double> AreaSupX, AreaInfX, AreaPareteX, AreaStaffeX;
    rt::Array<std::string> FerriSupX, FerriInfX, FerriPareteX;
    // Their positions, "Pos.3 + Pos.5", for the cross-section drawing.
    rt::Array<std::string> PosizioniSupX, PosizioniInfX;
    // The bar records' abscissa less the analysis' one at which the re-check's tables are
    // indexed: a reader at an analysis abscissa x looks at x + DeltaAscisse.
    double DeltaAscisse = 0;
};

struct StatoArmature {
    FerriLongTab Ferri;
    StaffeTab Staffe;
    int NumFerri = 0;
    int NumStaffe = 0;
    // "" nothing, "Long", "Staf", "LabFer", "LabPos", "LabStaf", "LabStPos", "Ripart",
    // "LabRip1" … "LabRipDent", "RipartSup" …, "Profilato", "Sez" and a number.
    std::string TipoSelezione;
    int FerroSel = 0;   // row in Ferri, 0 none
    int StaffaSel = 0;  // row in Staffe, 0 none
    // Bar diameters on offer, entries 1 … NumDiametri (0 too in section verification).
    int NumDiametri = 0;
    rt::Array<int> Diametri;            // [mm]
    rt::Array<double> AreeDiametri;     // [cm²] of one bar
    rt::Array<std::string> TestiDiametri;  // "ø16"
    rt::Array<std::string> CodiciPosFerri;  // the callers' position codes, 1 … NumFerri
    SezioniVerificaTab SezioniVerifica;
    double PesoTotaleFerri = 0;  // [kg] of the bar schedule
};

inline StatoArmature Armature;
inline const bool registrato_Armature = registra_azzeramento([] { Armature = {}; });

// ---- the conventions every writer keeps ----------------------------------------------------

// A new bar row after the last one in use: NumFerri goes up by one, the row is cleared and its
// NumPosizione is the row. Error 9, with nothing changed, when the table is full (`riserva`
// rows at its end are kept for other uses, the wall's distribution-bar labels).
int AggiungiFerro(int riserva = 0);
int AggiungiStaffa();
// Removes bar i (1 … NumFerri): the following rows move up by one and keep NumPosizione equal
// to their new row, so that a later pick selects the bar it shows. Error 9 for a row not in use.
void EliminaFerro(int i);
void EliminaStaffa(int j);
// A copy of bar i (block j) as a new last row; its position number is its own row. Returns it.
int DuplicaFerro(int i, int riserva = 0);
int DuplicaStaffa(int j);

// The diameter tables: NumDiametri = n (11 or 13), entry i the diameter 4 + 2i mm, its area
// π (d/10)² / 4 and its text "ø" and the diameter. con_diametro_5 (section verification) fills
// entry 0 with 5 mm. Error 5 for n outside 1 … 13.
void CaricaDiametri(int n, bool con_diametro_5 = false);
// 11 when one of the first two entries of the module's steel list is chosen, else 13.
int NumeroDiametri(int indice_acciaio);

// ---- TestoFerro ----------------------------------------------------------------------------

// The marker between the count-and-diameter part and the length part of a bar label.
inline constexpr std::string_view kMarcatoreLunghezza = "   L=";

// The shown part of a bar label: the whole text when both flags are 1, the count and diameter
// (what stands before "   L=") when only mostra_num is 1, the length part ("   L=" and what
// follows) when only mostra_l is 1, nothing when neither is. A text without the marker is all
// count: its length part is empty.
std::string TestoFerroMostrato(std::string_view testo, int mostra_num, int mostra_l);

// ---- member visitors ------------------------------------------------------------------------

template <class F>
void FerriLongTab::per_ogni_membro(F&& f) {
    f(TipoFerro); f(XSezioneFerro); f(YSezioneFerro); f(NumPosizione); f(TestoFerro);
    f(EtichettaFe1); f(EtichettaFe2); f(XEtichettaFi); f(YEtichettaFi); f(XEtichettaFe1);
    f(YEtichettaFe1); f(XEtichettaFe2); f(YEtichettaFe2); f(XEtichettaPos); f(YEtichettaPos);
    f(NumVertici); f(XVertice); f(YVertice); f(RiservaFerro1); f(RiservaFerro2); f(RiservaFerro3);
    f(YFineUncinoDes); f(SpessoreLinea); f(ColoreFerro); f(FontPosNome); f(FontFiNome);
    f(FontQuoNome); f(FontPosDim); f(FontFiDim); f(FontQuoDim); f(FontPosGrassetto);
    f(FontFiGrassetto); f(FontQuoGrassetto); f(FontPosCorsivo); f(FontFiCorsivo); f(FontQuoCorsivo);
    f(FontPosSottolineato); f(FontFiSottolineato); f(FontQuoSottolineato); f(FontPosColore);
    f(FontFiColore); f(FontQuoColore); f(NumFerriGruppo); f(Diametro); f(StatoFerro);
    f(LunghezzaFerro); f(LancSin); f(LancDes); f(EstremoSin); f(EstremoDes); f(DeltaXSin);
    f(DeltaXDes); f(DeltaYSin); f(DeltaYDes); f(RiservaFerro4); f(RiservaFerro5); f(RiservaFerro6);
    f(DescrizioneFerro); f(MostraPos); f(MostraIndicatore); f(MostraNumFe); f(MostraLtot);
    f(MostraQuote);
}

template <class F>
void StaffeTab::per_ogni_membro(F&& f) {
    f(TipoBlocco); f(NumPosizioneBlocco); f(TestoBlocco); f(XEtichettaBlocco); f(YEtichettaBlocco);
    f(XEtichettaPosBlocco); f(YEtichettaPosBlocco); f(NumVerticiBlocco); f(XVerticeBlocco);
    f(YVerticeBlocco); f(ColoreStaffe); f(SpessoreStaffe); f(ColoreContornoBlocco); f(FiBloc);
    f(PasBloc); f(BracBloc); f(Lbloc); f(DistPrimaStaffa); f(QuotaBlocco); f(LancStaf);
    f(LunghezzaStaffa); f(LunghezzaStaffaInterna); f(ChiusuraStaf); f(NotaBlocco);
    f(FontPosNomeBlocco); f(FontFiNomeBlocco); f(FontQuoNomeBlocco); f(FontStafNome);
    f(FontPosDimBlocco); f(FontFiDimBlocco); f(FontQuoDimBlocco); f(FontStafDim);
    f(FontPosGrassettoBlocco); f(FontFiGrassettoBlocco); f(FontQuoGrassettoBlocco);
    f(FontStafGrassetto); f(FontPosCorsivoBlocco); f(FontFiCorsivoBlocco); f(FontQuoCorsivoBlocco);
    f(FontStafCorsivo); f(FontPosSottolineatoBlocco); f(FontFiSottolineatoBlocco);
    f(FontQuoSottolineatoBlocco); f(FontStafSottolineato); f(FontPosColoreBlocco);
    f(FontFiColoreBlocco); f(FontQuoColoreBlocco); f(FontStafColore); f(MostraPosStaf);
    f(MostraNumSt); f(MostraLstaf); f(MostraQuoteStaf); f(AltezzaBlocco); f(LunghezzaStaffaAla);
}

}  // namespace dunor
