#include "modules/continuous_beam/reinforcement/file_armatura.h"

#include <cmath>
#include <system_error>

#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

// One line of a row, by the member's type.
struct Scrittore {
    rt::TextFileWriter& f;
    void operator()(double v) { f.write_number(v); }
    void operator()(float v) { f.write_number(v); }
    void operator()(int v) { f.write_number(v); }
    void operator()(Booleano v) { f.write_bool_word(v); }
    template <std::size_t N>
    void operator()(const TestoFisso<N>& v) { f.write_line(v.str()); }
};

// A number that fills its line, written with either decimal separator: the file is written in
// the user's notation, and a project moves between desktops that use the other one.
double numero(rt::TextFileReader& f) {
    const std::string riga = f.read_line();
    const std::string t = rt::trim(riga);
    auto v = rt::try_number(t, '.');
    if (!v) v = rt::try_number(t, ',');
    if (!v) rt::raise(rt::kTypeMismatch, "not a number: \"" + t + "\"");
    return *v;
}

struct Lettore {
    rt::TextFileReader& f;
    void operator()(double& v) { v = numero(f); }
    void operator()(float& v) { v = rt::csng(numero(f)); }
    void operator()(int& v) {
        const double d = numero(f);
        if (d != std::floor(d)) rt::raise(rt::kTypeMismatch, "not a whole number: " + rt::number_text(d));
        v = rt::clng(d);
    }
    void operator()(Booleano& v) {
        const std::string t = rt::trim(f.read_line());
        if (t == "True")
            v = true;
        else if (t == "False")
            v = false;
        else
            rt::raise(rt::kTypeMismatch, "not True or False: \"" + t + "\"");
    }
    template <std::size_t N>
    void operator()(TestoFisso<N>& v) { v = rt::trim(f.read_line()); }
};

template <class V>
void RigaFerro(V&& v, FerriLongTab& t, int i) {
    v(t.ColoreFerro(i)); v(t.DeltaXDes(i)); v(t.DeltaXSin(i)); v(t.DeltaYDes(i)); v(t.DeltaYSin(i));
    v(t.FontFiGrassetto(i)); v(t.FontPosGrassetto(i)); v(t.FontQuoGrassetto(i));
    v(t.FontFiColore(i)); v(t.FontPosColore(i)); v(t.FontQuoColore(i)); v(t.Diametro(i));
    v(t.FontFiCorsivo(i)); v(t.FontPosCorsivo(i)); v(t.FontQuoCorsivo(i));
    v(t.FontFiNome(i)); v(t.FontPosNome(i)); v(t.FontQuoNome(i));
    v(t.FontFiDim(i)); v(t.FontPosDim(i)); v(t.FontQuoDim(i));
    v(t.FontFiSottolineato(i)); v(t.FontPosSottolineato(i)); v(t.FontQuoSottolineato(i));
    v(t.LunghezzaFerro(i)); v(t.TestoFerro(i)); v(t.LancDes(i)); v(t.LancSin(i));
    v(t.MostraNumFe(i)); v(t.MostraLtot(i)); v(t.MostraPos(i)); v(t.MostraQuote(i));
    v(t.NumFerriGruppo(i)); v(t.NumVertici(i)); v(t.EstremoDes(i)); v(t.EstremoSin(i));
    v(t.NumPosizione(i)); v(t.RiservaFerro6(i)); v(t.SpessoreLinea(i)); v(t.StatoFerro(i));
    v(t.DescrizioneFerro(i)); v(t.TipoFerro(i)); v(t.XEtichettaFi(i)); v(t.XEtichettaPos(i));
    v(t.YEtichettaFi(i)); v(t.YEtichettaPos(i));
}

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

}  // namespace

FormatoArmature FormatoArmaturaTrave() {
    FormatoArmature fm;
    fm.scrivi_ferro = [](rt::TextFileWriter& f, const FerriLongTab& t, int i) {
        auto& m = const_cast<FerriLongTab&>(t);  // the visitor only reads
        RigaFerro(Scrittore{f}, m, i);
        for (int k = 1; k <= t.NumVertici(i); ++k) {
            f.write_number(t.XVertice(i, k));
            f.write_number(t.YVertice(i, k));
        }
    };
    fm.leggi_ferro = [](rt::TextFileReader& f, FerriLongTab& t, int i) {
        RigaFerro(Lettore{f}, t, i);
        const int nv = t.NumVertici(i);
        if (nv < 2 || nv > t.VerticiMax())
            rt::raise(rt::kInvalidCall, "bar " + std::to_string(i) + " with " + std::to_string(nv) + " vertices");
        for (int k = 1; k <= nv; ++k) {
            t.XVertice(i, k) = numero(f);
            t.YVertice(i, k) = numero(f);
        }
    };
    fm.scrivi_staffa = [](rt::TextFileWriter& f, const StaffeTab& t, int j) {
        auto& m = const_cast<StaffeTab&>(t);
        RigaStaffa(Scrittore{f}, m, j);
        for (int k = 1; k <= t.NumVerticiBlocco(j); ++k) {
            f.write_number(t.XVerticeBlocco(j, k));
            f.write_number(t.YVerticeBlocco(j, k));
        }
    };
    fm.leggi_staffa = [](rt::TextFileReader& f, StaffeTab& t, int j) {
        RigaStaffa(Lettore{f}, t, j);
        // A block is a rectangle: four corners, no more, no fewer.
        if (t.NumVerticiBlocco(j) != 4)
            rt::raise(rt::kInvalidCall, "block " + std::to_string(j) + " with " +
                                            std::to_string(t.NumVerticiBlocco(j)) + " corners");
        for (int k = 1; k <= 4; ++k) {
            t.XVerticeBlocco(j, k) = numero(f);
            t.YVerticeBlocco(j, k) = numero(f);
        }
    };
    return fm;
}

void SalvaConfigFerri(rt::TextFileWriter& f) { ScriviCorpoArmature(f, FormatoArmaturaTrave()); }

EsitoCaricaArmatura CaricaArmaturaTrave(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {false, std::string(kArmaturaNonTrovata)};
    try {
        // Where the body starts: after the header, at the first "*Fe*" line.
        std::size_t salta = 0;
        {
            rt::TextFileReader f(file);
            if (f.at_end()) return {false, std::string(kArmaturaNonTrovata)};
            f.read_line();
            if (f.at_end() || rt::trim(f.read_line()) != kNomeFinestraTrave) return {false, std::string(kArmaturaNonTrovata)};
            for (;;) {
                if (f.at_end()) return {false, ""};
                const std::size_t n = f.lines_read();
                if (rt::trim(f.read_line()) == kInizioFerri) {
                    salta = n;
                    break;
                }
            }
        }
        rt::TextFileReader f(file);
        for (std::size_t k = 0; k < salta; ++k) f.read_line();
        const auto esito = LeggiCorpoArmature(f, FormatoArmaturaTrave());
        return {esito.ok, esito.messaggio};
    } catch (const rt::Error& e) {
        return {false, "Impossibile leggere il file delle armature (errore " + std::to_string(e.number()) + ": " +
                           std::string(e.description()) + ")."};
    }
}

}  // namespace dunor
