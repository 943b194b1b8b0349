#pragma once
// The body of a reinforcement file ".arm", after the two header lines the main window writes:
//
//   *Fe*
//   NumFerri
//   the members of bar 1, one a line … of bar NumFerri
//   NumStaffe                                  (not in a body without stirrups)
//   the members of block 1 … of block NumStaffe
//
// Which members and in which order is each module's own format: the module gives one writer and
// one reader of a row. Reading never trusts the file: the counts are checked against the tables,
// every row is read into a copy, and the tables change only when the whole body was read.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "runtime/text_file.h"

namespace dunor {

struct FormatoArmature {
    std::function<void(rt::TextFileWriter&, const FerriLongTab&, int riga)> scrivi_ferro;
    std::function<void(rt::TextFileWriter&, const StaffeTab&, int riga)> scrivi_staffa;
    std::function<void(rt::TextFileReader&, FerriLongTab&, int riga)> leggi_ferro;
    std::function<void(rt::TextFileReader&, StaffeTab&, int riga)> leggi_staffa;
    // Bar rows kept free at the end of the table (the wall's four distribution-bar labels).
    int riserva = 0;
    // A body of bars only (a window without stirrup blocks): nothing is written or read after the
    // last bar, and a read leaves no block in use.
    bool senza_staffe = false;
    // Lines a module keeps between "*Fe*" and the bar count (the slab opening's material and layer
    // counts): written there; read there before the rows, refusing through RigaArmatureNonValida.
    std::function<void(rt::TextFileWriter&)> scrivi_testa;
    std::function<void(rt::TextFileReader&)> leggi_testa;
    // Lines a module keeps after the body (the wall's foundation-group size and distribution
    // texts): written after the last block; read after it, before anything changes, given the
    // body's bar count, refusing through RigaArmatureNonValida; taken into the module's own
    // record by `applica_coda` only when the whole file was read.
    std::function<void(rt::TextFileWriter&)> scrivi_coda;
    std::function<void(rt::TextFileReader&, int num_ferri)> leggi_coda;
    std::function<void()> applica_coda;
};

inline constexpr std::string_view kInizioFerri = "*Fe*";

// Writes the body of the tables (Armature unless another record is given).
void ScriviCorpoArmature(rt::TextFileWriter& f, const FormatoArmature& formato, const StatoArmature& t = Armature);

// What a row reader throws to refuse a row, with the reason for the user in Italian ("Il ferro 2
// ha 3 vertici: …"); the body's reader then fails with its message and this reason.
struct RigaArmatureNonValida {
    std::string dettaglio;
};

// The outcome of reading a body: on failure the Italian message for the user; the tables, the
// counts and the selection are then as they were.
struct EsitoLetturaArmature {
    bool ok = false;
    std::string messaggio;
};

// Reads a body into Armature. On success NumFerri and NumStaffe are the file's, every row's
// position number is its row and nothing is selected. A count that is not a whole number from 0
// to the table's room, a bar whose vertex count does not fit its polyline, a value that is not
// a number, or a file that ends early, fails with its message.
EsitoLetturaArmature LeggiCorpoArmature(rt::TextFileReader& f, const FormatoArmature& formato);

// ---- the whole file ----------------------------------------------------------------------------

// The message of a file that is missing or belongs to another window.
inline constexpr std::string_view kArmaturaNonTrovata = "   Armatura precedente non trovata.          ";

struct EsitoCaricaArmatura {
    bool caricato = false;
    std::string messaggio;  // for the user; empty when nothing is to be said
};
// Loads the file of the window `nome_finestra` into Armature: line 1 is not read, line 2 must be
// the window's name; the body starts at the first "*Fe*" line. A missing file, or one of another
// window, gives kArmaturaNonTrovata; a file without the "*Fe*" line changes nothing and no
// message; a body that cannot be read whole gives the body reader's message. On failure nothing
// changes. The temporaries that killed saves of the file left beside it are removed first, as
// the project's reader does.
EsitoCaricaArmatura CaricaFileArmature(const std::filesystem::path& file, std::string_view nome_finestra,
                                       const FormatoArmature& formato);
// The same for a window whose line 2 may hold any of `nomi` (the wall: its kind or "Muro").
EsitoCaricaArmatura CaricaFileArmature(const std::filesystem::path& file, std::initializer_list<std::string_view> nomi,
                                       const FormatoArmature& formato);

// ---- one bar, one member a line ----------------------------------------------------------------

// A member to its line: numbers as the system prints a real (the user's decimal separator),
// whole numbers without decimals, Booleans as "True" or "False", texts at their full length.
struct ScrittoreRiga {
    rt::TextFileWriter& f;
    void operator()(double v);
    void operator()(float v);
    void operator()(int v);
    void operator()(Booleano v);
    template <std::size_t N>
    void operator()(const TestoFisso<N>& v) { f.write_line(v.str()); }
};

// A number that fills its line, with either decimal separator: the file is written in the user's
// notation, and a project moves between desktops that use the other one. Error 13 otherwise.
double NumeroRiga(rt::TextFileReader& f);

// A line back into its member: error 13 for a number that is not one (a whole number for an
// integer member), a Boolean that is neither word; texts lose their blanks and are padded again.
struct LettoreRiga {
    rt::TextFileReader& f;
    void operator()(double& v) { v = NumeroRiga(f); }
    void operator()(float& v);
    void operator()(int& v);
    void operator()(Booleano& v);
    template <std::size_t N>
    void operator()(TestoFisso<N>& v) { v = rt::trim(f.read_line()); }
};

// The member a window keeps at line 38 of a bar (the continuous beam and the slab RiservaFerro6,
// the inverted beam RiservaFerro3).
using MembroRiga38 = rt::Array<double> FerriLongTab::*;
inline constexpr MembroRiga38 kRiga38Trave = &FerriLongTab::RiservaFerro6;

// The 46 members of bar i in the order of the file, each given to v; with `indicatore` (the
// stairs' files) 47, MostraIndicatore after MostraPos.
template <class V>
void RigaFerro(V&& v, FerriLongTab& t, int i, MembroRiga38 riga38 = kRiga38Trave, bool indicatore = false) {
    v(t.ColoreFerro(i)); v(t.DeltaXDes(i)); v(t.DeltaXSin(i)); v(t.DeltaYDes(i)); v(t.DeltaYSin(i));
    v(t.FontFiGrassetto(i)); v(t.FontPosGrassetto(i)); v(t.FontQuoGrassetto(i));
    v(t.FontFiColore(i)); v(t.FontPosColore(i)); v(t.FontQuoColore(i)); v(t.Diametro(i));
    v(t.FontFiCorsivo(i)); v(t.FontPosCorsivo(i)); v(t.FontQuoCorsivo(i));
    v(t.FontFiNome(i)); v(t.FontPosNome(i)); v(t.FontQuoNome(i));
    v(t.FontFiDim(i)); v(t.FontPosDim(i)); v(t.FontQuoDim(i));
    v(t.FontFiSottolineato(i)); v(t.FontPosSottolineato(i)); v(t.FontQuoSottolineato(i));
    v(t.LunghezzaFerro(i)); v(t.TestoFerro(i)); v(t.LancDes(i)); v(t.LancSin(i));
    v(t.MostraNumFe(i)); v(t.MostraLtot(i)); v(t.MostraPos(i));
    if (indicatore) v(t.MostraIndicatore(i));
    v(t.MostraQuote(i));
    v(t.NumFerriGruppo(i)); v(t.NumVertici(i)); v(t.EstremoDes(i)); v(t.EstremoSin(i));
    v(t.NumPosizione(i)); v((t.*riga38)(i)); v(t.SpessoreLinea(i)); v(t.StatoFerro(i));
    v(t.DescrizioneFerro(i)); v(t.TipoFerro(i)); v(t.XEtichettaFi(i)); v(t.XEtichettaPos(i));
    v(t.YEtichettaFi(i)); v(t.YEtichettaPos(i));
}

// Bar i: its 46 lines (47 with `indicatore`), then X and Y of each of its vertices.
void ScriviRigaFerro(rt::TextFileWriter& f, const FerriLongTab& t, int i, MembroRiga38 riga38 = kRiga38Trave,
                     bool indicatore = false);
// The vertices of bar i after its 46 lines, NumVertici(i) of them: a count outside 2 … the
// table's vertex bound is refused (RigaArmatureNonValida) before any vertex is read.
void LeggiVerticiFerro(rt::TextFileReader& f, FerriLongTab& t, int i);

// ---- one stirrup block, one member a line ------------------------------------------------------

// The 50 members of block j in the order of the file, each given to v.
template <class V>
void RigaStaffa(V&& v, StaffeTab& t, int j) {
    v(t.BracBloc(j)); v(t.ColoreStaffe(j)); v(t.FontStafGrassetto(j)); v(t.FontFiGrassettoBlocco(j));
    v(t.FontPosGrassettoBlocco(j)); v(t.FontQuoGrassettoBlocco(j)); v(t.FontStafColore(j));
    v(t.FontFiColoreBlocco(j)); v(t.FontPosColoreBlocco(j)); v(t.FontQuoColoreBlocco(j)); v(t.FiBloc(j));
    v(t.FontStafCorsivo(j)); v(t.FontFiCorsivoBlocco(j)); v(t.FontPosCorsivoBlocco(j)); v(t.FontQuoCorsivoBlocco(j));
    v(t.FontStafNome(j)); v(t.FontFiNomeBlocco(j)); v(t.FontPosNomeBlocco(j)); v(t.FontQuoNomeBlocco(j));
    v(t.ColoreContornoBlocco(j)); v(t.FontStafDim(j)); v(t.FontFiDimBlocco(j)); v(t.FontPosDimBlocco(j));
    v(t.FontQuoDimBlocco(j)); v(t.FontStafSottolineato(j)); v(t.FontFiSottolineatoBlocco(j));
    v(t.FontPosSottolineatoBlocco(j)); v(t.FontQuoSottolineatoBlocco(j)); v(t.AltezzaBlocco(j));
    v(t.TestoBlocco(j)); v(t.LancStaf(j)); v(t.LunghezzaStaffa(j)); v(t.LunghezzaStaffaAla(j)); v(t.Lbloc(j));
    v(t.MostraNumSt(j)); v(t.MostraLstaf(j)); v(t.MostraPosStaf(j)); v(t.MostraQuoteStaf(j)); v(t.PasBloc(j));
    v(t.NumVerticiBlocco(j)); v(t.ChiusuraStaf(j)); v(t.NumPosizioneBlocco(j)); v(t.SpessoreStaffe(j));
    v(t.DistPrimaStaffa(j)); v(t.NotaBlocco(j)); v(t.TipoBlocco(j)); v(t.XEtichettaBlocco(j));
    v(t.XEtichettaPosBlocco(j)); v(t.YEtichettaBlocco(j)); v(t.YEtichettaPosBlocco(j));
}

// The rows of a beam with stirrup blocks: bar i's 46 lines (line 38 the window's `riga38`) and
// its vertices, block j's 50 lines and its four corners. A block of any other corner count is
// refused.
FormatoArmature FormatoArmatureConStaffe(MembroRiga38 riga38);

}  // namespace dunor
