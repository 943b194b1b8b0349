#include "common/bars/righe_ferri.h"

namespace dunor {
namespace {

template <class T>
void azzera(rt::Array<T>& m, int riga) { m(riga) = T{}; }
template <class T>
void azzera(rt::Array2<T>& m, int riga) {
    for (long k = m.lbound(2); k <= m.ubound(2); ++k) m(riga, k) = T{};
}

}  // namespace

void AzzeraRigaFerro(FerriLongTab& f, int i) {
    f.per_ogni_membro([&](auto& m) { azzera(m, i); });
}

void EtichetteInizialiFerro(FerriLongTab& f, int i) {
    f.FontPosNome(i) = "Arial";
    f.FontPosDim(i) = 7;
    f.FontFiNome(i) = "Arial";
    f.FontFiDim(i) = 9;
    f.FontQuoNome(i) = "Arial";
    f.FontQuoDim(i) = 7;
    f.FontPosColore(i) = f.FontFiColore(i) = f.FontQuoColore(i) = 0;
    f.FontPosGrassetto(i) = f.FontFiGrassetto(i) = f.FontQuoGrassetto(i) = false;
    f.FontPosCorsivo(i) = f.FontFiCorsivo(i) = f.FontQuoCorsivo(i) = false;
    f.FontPosSottolineato(i) = f.FontFiSottolineato(i) = f.FontQuoSottolineato(i) = false;
    f.MostraPos(i) = f.MostraNumFe(i) = f.MostraLtot(i) = f.MostraQuote(i) = 1;
}

void EtichetteInizialiBlocco(StaffeTab& s, int j) {
    s.FontStafNome(j) = "Arial";
    s.FontStafDim(j) = 8;
    s.FontPosNomeBlocco(j) = "Arial";
    s.FontPosDimBlocco(j) = 7;
    s.FontFiNomeBlocco(j) = "Arial";
    s.FontFiDimBlocco(j) = 8;
    s.FontQuoNomeBlocco(j) = "Arial";
    s.FontQuoDimBlocco(j) = 7;
    s.FontStafColore(j) = s.FontPosColoreBlocco(j) = s.FontFiColoreBlocco(j) = s.FontQuoColoreBlocco(j) = 0;
    s.FontStafGrassetto(j) = s.FontPosGrassettoBlocco(j) = s.FontFiGrassettoBlocco(j) = s.FontQuoGrassettoBlocco(j) = false;
    s.FontStafCorsivo(j) = s.FontPosCorsivoBlocco(j) = s.FontFiCorsivoBlocco(j) = s.FontQuoCorsivoBlocco(j) = false;
    s.FontStafSottolineato(j) = s.FontPosSottolineatoBlocco(j) = s.FontFiSottolineatoBlocco(j) =
        s.FontQuoSottolineatoBlocco(j) = false;
}

void VerticiFerro(FerriLongTab& f, int i, std::initializer_list<std::pair<double, double>> v) {
    int k = 0;
    for (const auto& [x, y] : v) {
        ++k;
        f.XVertice(i, k) = x;
        f.YVertice(i, k) = y;
    }
    f.NumVertici(i) = k;
}

}  // namespace dunor
