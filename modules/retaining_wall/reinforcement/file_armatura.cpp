#include "modules/retaining_wall/reinforcement/file_armatura.h"

#include <memory>
#include <regex>

#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

// The 52 members of bar i in the order of the wall's file.
template <class V>
void RigaFerroMuro(V&& v, FerriLongTab& t, int i) {
    v(t.ColoreFerro(i)); v(t.DeltaXDes(i)); v(t.DeltaXSin(i)); v(t.DeltaYDes(i)); v(t.DeltaYSin(i));
    v(t.FontFiGrassetto(i)); v(t.FontPosGrassetto(i)); v(t.FontQuoGrassetto(i));
    v(t.FontFiColore(i)); v(t.FontPosColore(i)); v(t.FontQuoColore(i));
    v(t.Diametro(i));
    v(t.FontFiCorsivo(i)); v(t.FontPosCorsivo(i)); v(t.FontQuoCorsivo(i));
    v(t.FontFiNome(i)); v(t.FontPosNome(i)); v(t.FontQuoNome(i));
    v(t.FontFiDim(i)); v(t.FontPosDim(i)); v(t.FontQuoDim(i));
    v(t.FontFiSottolineato(i)); v(t.FontPosSottolineato(i)); v(t.FontQuoSottolineato(i));
    v(t.LunghezzaFerro(i));
    v(t.TestoFerro(i)); v(t.EtichettaFe1(i)); v(t.EtichettaFe2(i));
    v(t.LancDes(i)); v(t.LancSin(i));
    v(t.MostraNumFe(i)); v(t.MostraLtot(i)); v(t.MostraPos(i)); v(t.MostraQuote(i)); v(t.NumFerriGruppo(i));
    v(t.NumVertici(i));
    v(t.EstremoDes(i)); v(t.EstremoSin(i));
    v(t.NumPosizione(i));
    v(t.RiservaFerro6(i));  // the value kept for the file only
    v(t.SpessoreLinea(i)); v(t.StatoFerro(i));
    v(t.DescrizioneFerro(i)); v(t.TipoFerro(i));
    v(t.XEtichettaFi(i)); v(t.YEtichettaFi(i)); v(t.XEtichettaFe1(i)); v(t.YEtichettaFe1(i));
    v(t.XEtichettaFe2(i)); v(t.YEtichettaFe2(i)); v(t.XEtichettaPos(i)); v(t.YEtichettaPos(i));
}

}  // namespace

bool TestoRipartitoriValido(std::string_view testo) {
    static const std::regex forma("[0-9]+\\+[0-9]+\xC3\xB8[0-9]+/[0-9]+([.,][0-9]+)? cm");
    const std::string t = rt::trim(testo);
    return t.empty() || std::regex_match(t, forma);
}

FormatoArmature FormatoArmaturaMuro(CodaArmaturaMuro& coda) {
    FormatoArmature fm;
    fm.scrivi_ferro = [](rt::TextFileWriter& f, const FerriLongTab& t, int i) {
        auto& m = const_cast<FerriLongTab&>(t);  // the visitor only reads
        RigaFerroMuro(ScrittoreRiga{f}, m, i);
        for (int k = 1; k <= t.NumVertici(i); ++k) {
            f.write_number(t.XVertice(i, k));
            f.write_number(t.YVertice(i, k));
        }
    };
    fm.leggi_ferro = [](rt::TextFileReader& f, FerriLongTab& t, int i) {
        RigaFerroMuro(LettoreRiga{f}, t, i);
        LeggiVerticiFerro(f, t, i);
    };
    fm.scrivi_staffa = [](rt::TextFileWriter&, const StaffeTab&, int) {};
    fm.leggi_staffa = [](rt::TextFileReader&, StaffeTab&, int j) {
        throw RigaArmatureNonValida{"Il file contiene " + std::to_string(j) + " o più gruppi di staffe: il muro non ne ha."};
    };
    fm.riserva = 4;  // the distribution labels' rows after the bars
    fm.scrivi_coda = [&coda](rt::TextFileWriter& f) {
        f.write_number(coda.NumFerriFondazione);
        for (const std::string& t : coda.TestiRipartitori) f.write_line(t);
    };
    auto letta = std::make_shared<CodaArmaturaMuro>();
    fm.leggi_coda = [letta](rt::TextFileReader& f, int num_ferri) {
        const double n = NumeroRiga(f);
        if (n != static_cast<int>(n) || n < 0 || n > num_ferri)
            throw RigaArmatureNonValida{"I ferri della fondazione (" + rt::number_text(n) +
                                        ") non sono un numero intero da 0 a " + std::to_string(num_ferri) + "."};
        letta->NumFerriFondazione = static_cast<int>(n);
        for (std::string& t : letta->TestiRipartitori) {
            t = f.read_line();
            if (!TestoRipartitoriValido(t))
                throw RigaArmatureNonValida{"Il testo dei ripartitori \"" + rt::trim(t) +
                                            "\" non ha la forma \"1+1" + std::string(rt::kDiameterSign) + "8/25 cm\"."};
        }
    };
    fm.applica_coda = [letta, &coda] { coda = *letta; };
    return fm;
}

void SalvaConfigFerriMuro(rt::TextFileWriter& f, const CodaArmaturaMuro& coda) {
    CodaArmaturaMuro c = coda;
    ScriviCorpoArmature(f, FormatoArmaturaMuro(c));
}

EsitoCaricaArmatura CaricaArmaturaMuro(const std::filesystem::path& file, std::string_view tipo_muro,
                                       CodaArmaturaMuro& coda) {
    return CaricaFileArmature(file, {tipo_muro, kNomeFinestraMuro}, FormatoArmaturaMuro(coda));
}

}  // namespace dunor
