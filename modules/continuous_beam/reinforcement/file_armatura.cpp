#include "modules/continuous_beam/reinforcement/file_armatura.h"

#include <string>

#include "runtime/errors.h"

namespace dunor {
namespace {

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
        ScriviRigaFerro(f, t, i);
    };
    fm.leggi_ferro = [](rt::TextFileReader& f, FerriLongTab& t, int i) {
        RigaFerro(LettoreRiga{f}, t, i);
        LeggiVerticiFerro(f, t, i);
    };
    fm.scrivi_staffa = [](rt::TextFileWriter& f, const StaffeTab& t, int j) {
        auto& m = const_cast<StaffeTab&>(t);
        RigaStaffa(ScrittoreRiga{f}, m, j);
        for (int k = 1; k <= t.NumVerticiBlocco(j); ++k) {
            f.write_number(t.XVerticeBlocco(j, k));
            f.write_number(t.YVerticeBlocco(j, k));
        }
    };
    fm.leggi_staffa = [](rt::TextFileReader& f, StaffeTab& t, int j) {
        RigaStaffa(LettoreRiga{f}, t, j);
        // A block is a rectangle: four corners, no more, no fewer.
        if (t.NumVerticiBlocco(j) != 4)
            rt::raise(rt::kInvalidCall, "block " + std::to_string(j) + " with " +
                                            std::to_string(t.NumVerticiBlocco(j)) + " corners");
        for (int k = 1; k <= 4; ++k) {
            t.XVerticeBlocco(j, k) = NumeroRiga(f);
            t.YVerticeBlocco(j, k) = NumeroRiga(f);
        }
    };
    return fm;
}

void SalvaConfigFerri(rt::TextFileWriter& f) { ScriviCorpoArmature(f, FormatoArmaturaTrave()); }

EsitoCaricaArmatura CaricaArmaturaTrave(const std::filesystem::path& file) {
    return CaricaFileArmature(file, kNomeFinestraTrave, FormatoArmaturaTrave());
}

}  // namespace dunor
