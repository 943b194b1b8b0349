#include "modules/stair_knee_beam/reinforcement/scalag_file_armatura.h"

namespace dunor {
namespace {

// The 47 members of bar i in the order of the file.
template <class V>
void RigaFerroSG(V&& v, FerriLongTab& t, int i) {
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

}  // namespace

FormatoArmature FormatoArmaturaSG() {
    FormatoArmature fm = FormatoArmatureConStaffe(kRiga38Trave);
    fm.scrivi_ferro = [](rt::TextFileWriter& f, const FerriLongTab& t, int i) {
        auto& m = const_cast<FerriLongTab&>(t);  // the visitor only reads
        RigaFerroSG(ScrittoreRiga{f}, m, i);
        for (int k = 1; k <= t.NumVertici(i); ++k) {
            f.write_number(t.XVertice(i, k));
            f.write_number(t.YVertice(i, k));
        }
    };
    fm.leggi_ferro = [](rt::TextFileReader& f, FerriLongTab& t, int i) {
        RigaFerroSG(LettoreRiga{f}, t, i);
        LeggiVerticiFerro(f, t, i);
    };
    return fm;
}

void SalvaConfigFerriSG(rt::TextFileWriter& f) { ScriviCorpoArmature(f, FormatoArmaturaSG()); }

EsitoCaricaArmatura CaricaArmaturaSG(const std::filesystem::path& file) {
    return CaricaFileArmature(file, kNomeFinestraScalaG, FormatoArmaturaSG());
}

}  // namespace dunor
