#pragma once
// The stair's reinforcement file ".arm": after the main window's two header lines ("DUNOR " and
// the version, then "ScalaR"), "*Fe*", NumFerri and the bars, 47 lines each and their vertices;
// the stair has no stirrups, so nothing follows the last bar.
#include <filesystem>
#include <string_view>

#include "common/bars/file_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr std::string_view kNomeFinestraScala = "ScalaR";

// The 47 members of bar i in the order of the stair's file, each given to v: the shared order
// with MostraIndicatore after MostraPos; the window's three bar parameters are kept in
// ColoreFerro (line 1), RiservaFerro6 (line 39) and StatoFerro (line 41).
template <class V>
void RigaFerroScala(V&& v, FerriLongTab& t, int i) {
    v(t.ColoreFerro(i)); v(t.DeltaXDes(i)); v(t.DeltaXSin(i)); v(t.DeltaYDes(i)); v(t.DeltaYSin(i));
    v(t.FontFiGrassetto(i)); v(t.FontPosGrassetto(i)); v(t.FontQuoGrassetto(i));
    v(t.FontFiColore(i)); v(t.FontPosColore(i)); v(t.FontQuoColore(i)); v(t.Diametro(i));
    v(t.FontFiCorsivo(i)); v(t.FontPosCorsivo(i)); v(t.FontQuoCorsivo(i));
    v(t.FontFiNome(i)); v(t.FontPosNome(i)); v(t.FontQuoNome(i));
    v(t.FontFiDim(i)); v(t.FontPosDim(i)); v(t.FontQuoDim(i));
    v(t.FontFiSottolineato(i)); v(t.FontPosSottolineato(i)); v(t.FontQuoSottolineato(i));
    v(t.LunghezzaFerro(i)); v(t.TestoFerro(i)); v(t.LancDes(i)); v(t.LancSin(i));
    v(t.MostraNumFe(i)); v(t.MostraLtot(i)); v(t.MostraPos(i)); v(t.MostraIndicatore(i)); v(t.MostraQuote(i));
    v(t.NumFerriGruppo(i)); v(t.NumVertici(i)); v(t.EstremoDes(i)); v(t.EstremoSin(i));
    v(t.NumPosizione(i)); v(t.RiservaFerro6(i)); v(t.SpessoreLinea(i)); v(t.StatoFerro(i));
    v(t.DescrizioneFerro(i)); v(t.TipoFerro(i)); v(t.XEtichettaFi(i)); v(t.XEtichettaPos(i));
    v(t.YEtichettaFi(i)); v(t.YEtichettaPos(i));
}

// The stair's rows: a bar of one of the ten kinds, of 2 … 6 vertices (the table's room), a group
// of 1 … 20 bars; a row outside them is refused with the reason.
FormatoArmature FormatoArmaturaScala();

// The body of the bars of `a` to a file the caller opened and headed, and keeps open.
void SalvaConfigFerriScala(rt::TextFileWriter& f, const StatoArmature& a = Armature);

// Loads the file into Armature (the shared reader: counts checked against the table the last run
// sized, every row read into a copy with either decimal separator, another window's file or none
// refused with kArmaturaNonTrovata, a bad row or a short file with its reason; on failure the bars
// are unchanged). No loaded bar has a place in the cross-section until the pointer finds one.
EsitoCaricaArmatura CaricaArmaturaScala(const std::filesystem::path& file);

}  // namespace dunor
